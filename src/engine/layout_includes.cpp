/*
 * Rewrites a layout's JSON in place so that the nodes of the named part stand where each include
 * entry was. List walks an array and hands include entries to Splice, which reads and parses the
 * part, runs List on its nodes, labels them and then applies the overrides. The two recurse into
 * each other and share the chain of files being read. A problem is added to the error list and the
 * walk goes on, so one run can report several.
 */
#include "engine/layout_includes.h"

#include <algorithm>

using nlohmann::json;

namespace engine {
namespace {

// A path below the layouts folder: relative, with no way up out of it.
bool InsideLayouts(const std::string& path) {
  // A backslash is refused because the loop below splits on '/' alone and would take "..\x" for
  // one harmless segment.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound is <= so that a trailing slash fails: "parts/" leaves start at 6, the size, which
  // gives an empty last segment.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string_view segment(path.data() + start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

class Expander {
 public:
  Expander(const Layout::PartReader& read, std::vector<std::string>& errors, std::string file)
      : read_(read), errors_(errors), chain_{std::move(file)} {}

  void List(json& nodes, const std::string& label) {
    if (!nodes.is_array()) return;  // the builder reports a list that is not one
    // Built as a new array because an include can yield no nodes or many, which would upset
    // iteration over the old one.
    json out = json::array();
    for (auto& entry : nodes) {
      if (entry.is_object() && entry.contains("include")) {
        // Splice returns nodes already expanded, so they need no second pass. A failed include
        // gives an empty array and the entry just drops out.
        for (auto& n : Splice(entry, label)) out.push_back(std::move(n));
        continue;
      }
      if (entry.is_object())
        if (auto c = entry.find("children"); c != entry.end()) List(*c, label);
      out.push_back(std::move(entry));
    }
    nodes = std::move(out);
  }

 private:
  void Fail(const std::string& label, const std::string& message) {
    errors_.push_back(label + ": " + message);
  }

  json Splice(const json& entry, const std::string& label) {
    const json& include = entry["include"];
    if (!include.is_string()) {
      Fail(label, "an include entry's \"include\" is not a path");
      return json::array();
    }
    std::string rel = include.get<std::string>();
    // An unknown key is reported but does not stop the splice, so errors within the part still
    // show up.
    for (auto& [key, value] : entry.items())
      if (key != "include" && key != "overrides")
        Fail(label, "the include of '" + rel + "' has unknown key '" + key + "'");
    if (!InsideLayouts(rel)) {
      Fail(label, "include '" + rel + "' is not a path inside the layouts folder");
      return json::array();
    }
    std::string path = "layouts/" + rel;
    if (std::find(chain_.begin(), chain_.end(), path) != chain_.end()) {
      std::string cycle;
      for (auto& f : chain_) cycle += f + " -> ";
      Fail(label, "include cycle: " + cycle + path);
      return json::array();
    }
    // The reader must hold a callable by now, since calling an empty std::function throws.
    auto text = read_(path);
    if (!text) {
      Fail(label, "cannot read the part " + path);
      return json::array();
    }
    std::string partLabel = path + " (included by " + label + ")";
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    json part = json::parse(*text, nullptr, false);
    if (part.is_discarded()) {
      Fail(partLabel, "is not valid JSON");
      return json::array();
    }
    auto nodes = part.is_object() ? part.find("nodes") : part.end();
    if (!part.is_object() || nodes == part.end() || !nodes->is_array()) {
      Fail(partLabel, "a part must be a JSON object with a \"nodes\" array");
      return json::array();
    }
    for (auto& [key, value] : part.items())
      if (key != "nodes") Fail(partLabel, "has unknown key '" + key + "'");

    // Only files still open are on the chain, so a layout may include the same part twice side by
    // side, while a part that leads back to itself is caught.
    chain_.push_back(path);
    List(*nodes, partLabel);
    chain_.pop_back();
    json out = std::move(*nodes);
    // Nodes spliced from a nested part keep that part's label.
    for (auto& n : out)
      if (n.is_object() && !n.contains(kFromPartKey)) n[kFromPartKey] = partLabel;
    // Overrides come after the nested parts are expanded, so they reach those nodes too and win
    // over overrides given inside the part.
    if (auto o = entry.find("overrides"); o != entry.end()) Override(out, *o, path, label);
    return out;
  }

  void Override(json& nodes, const json& overrides, const std::string& path,
                const std::string& label) {
    if (!overrides.is_object()) {
      Fail(label, "the overrides of " + path + " are not an object");
      return;
    }
    for (auto& [target, patch] : overrides.items()) {
      std::string what = "override '" + target + "' of " + path;
      if (!patch.is_object()) {
        Fail(label, what + " is not an object");
        continue;
      }
      if (patch.contains("name")) {
        Fail(label, what + " can not rename the node");
        continue;
      }
      std::vector<json*> hits;
      std::vector<std::string> paths;
      // Matched afresh for each override, because an earlier merge may have replaced a children
      // array and left old pointers dangling.
      Match(nodes, "", target, hits, paths);
      if (hits.empty()) {
        Fail(label, what + " names no node of the part");
        continue;
      }
      if (hits.size() > 1) {
        Fail(label, what + " matches " + std::to_string(hits.size()) +
                        " nodes of the part; name one by its path, such as '" + paths[0] + "'");
        continue;
      }
      // A copy, because List rewrites the children in place and the overrides are const.
      json p = patch;
      // Children given here are written in the including file.
      if (auto c = p.find("children"); c != p.end() && c->is_array()) {
        List(*c, label);
        for (auto& n : *c)
          if (n.is_object() && !n.contains(kFromPartKey)) n[kFromPartKey] = label;
      }
      hits[0]->merge_patch(p);
    }
  }

  // The nodes whose name or path from the part's top is target.
  static void Match(json& nodes, const std::string& prefix, const std::string& target,
                    std::vector<json*>& hits, std::vector<std::string>& paths) {
    if (!nodes.is_array()) return;
    for (auto& n : nodes) {
      if (!n.is_object()) continue;
      auto name = n.find("name");
      // A node without a name is skipped with its whole subtree, so no override can reach its
      // descendants.
      if (name == n.end() || !name->is_string()) continue;
      std::string own = name->get<std::string>();
      // With prefix "truthCard" and own name "word" this gives "truthCard/word".
      std::string at = prefix.empty() ? own : prefix + "/" + own;
      if (target == own || target == at) {
        hits.push_back(&n);
        paths.push_back(at);
      }
      // The search goes on below a hit, so that duplicates deeper down make the override
      // ambiguous.
      if (auto c = n.find("children"); c != n.end()) Match(*c, at, target, hits, paths);
    }
  }

  const Layout::PartReader& read_;
  std::vector<std::string>& errors_;
  std::vector<std::string> chain_;  // the files being read, outermost first
};

}  // namespace

void ExpandIncludes(json& nodes, const std::string& file, const Layout::PartReader& read,
                    std::vector<std::string>& errors) {
  Expander(read, errors, file).List(nodes, file);
}

}  // namespace engine
