/*
 * Loads PNG pictures and keeps them as SDL textures under "collection/name" keys. Get looks in
 * entries_ first, then takes a decode that Prefetch began, and otherwise reads the file itself;
 * the surface is then uploaded on the calling thread and freed. Outside the browser build,
 * Prefetch hands files to one worker that produces surfaces and touches no texture. The worker
 * shares state with the cache only under the decoder's lock, while entries_ has no lock, so the
 * cache's own methods belong on one thread.
 */
#include "engine/texture_cache.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log.h"
#include "engine/pictures.h"
#include "engine/png_file.h"

namespace engine {
namespace {
// True when every pixel is fully opaque. Pictures come from PNG as 32-bit
// with alpha in the top byte.
bool IsOpaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return true;
  // An alpha layout this loop cannot read counts as not opaque: the picture is then blended, which
  // is slower but still draws correctly.
  if (s->format->BytesPerPixel != 4 || s->format->Amask != 0xFF000000u) return false;
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which may be more than four times the width.
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// Splits at the first slash, as Get does: "a/b/c" is name "b/c" in collection "a". The browser
// build's Prefetch does not call it, hence maybe_unused.
[[maybe_unused]] std::string PathOfKey(std::string_view key) {
  auto slash = key.find('/');
  if (slash == std::string_view::npos) return Pictures::PathOf({}, key).string();
  return Pictures::PathOf(key.substr(0, slash), key.substr(slash + 1)).string();
}
}  // namespace

#ifndef __EMSCRIPTEN__
// One worker thread that decodes queued pictures in order. A job dropped
// before it is done is cancelled: its decode stops at the next row.
class TextureCache::Decoder {
 public:
  // Shared by jobs_, queue_ and the worker's local pointer, so a job erased in mid-decode lives
  // until the worker lets go of it; the last owner frees a surface nobody took.
  struct Job {
    std::string path;
    std::atomic<bool> cancelled{false};
    bool done = false;  // under the decoder's lock
    SDL_Surface* surface = nullptr;
    std::string error;
    ~Job() { SDL_FreeSurface(surface); }
  };

  ~Decoder() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
      // Without this the join below would wait for the current decode to run to its end.
      for (auto& [key, job] : jobs_) job->cancelled = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  // The key must not have a job yet: emplace would keep the old one while the new one was still
  // queued and decoded for nobody.
  void Add(const std::string& key, std::string path) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.emplace(key, job);
      queue_.push_back(job);
    }
    // Started with the first job. A notify sent before the thread waits is not lost, since Work
    // checks the queue before sleeping.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    wake_.notify_all();
  }

  // Reads jobs_ without the lock. That holds because Work never touches the map, so calls must
  // come from the thread that adds and removes jobs.
  bool Has(std::string_view key) const { return jobs_.find(key) != jobs_.end(); }
  size_t Count() const { return jobs_.size(); }

  // Cancels and forgets every job whose key keep does not hold.
  template <class Keep>
  void Retain(const Keep& keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (keep(it->first)) {
        ++it;
        continue;
      }
      it->second->cancelled = true;
      it = jobs_.erase(it);
    }
  }

  // The decoded picture of key (the caller owns it; null on failure, with
  // the reason in error), waiting for it when wait is true; false when it is
  // not decoded yet and wait is false.
  bool Take(std::string_view key, bool wait, SDL_Surface*& surface, std::string& error) {
    // The key must have a job (see Has), as the lookup result is used unchecked. A failed decode
    // also returns true, with a null surface.
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    std::shared_ptr<Job> job = it->second;
    if (!job->done && !wait) return false;
    // The wait releases the lock so the worker can finish. The iterator stays valid because only
    // the calling thread changes the map.
    wake_.wait(lock, [&] { return job->done; });
    // Leaves null in the job, so its destructor does not free what the caller now owns.
    surface = std::exchange(job->surface, nullptr);
    error = job->error;
    jobs_.erase(it);
    return true;
  }

 private:
  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      if (job->cancelled) continue;
      // Decoding runs unlocked, so Add and Retain need not wait for a whole picture. The local job
      // pointer keeps the path and the cancel flag alive meanwhile.
      lock.unlock();
      std::string error;
      SDL_Surface* s = LoadPng(job->path, error, &job->cancelled);
      lock.lock();
      job->surface = s;
      job->error = std::move(error);
      job->done = true;
      // Work and Take sleep on the same condition, so all are woken and each checks its own
      // predicate.
      wake_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::map<std::string, std::shared_ptr<Job>, std::less<>> jobs_;
  bool stop_ = false;
  std::thread worker_;
};
#else
// The browser build has no threads and decodes nothing ahead (Prefetch).
class TextureCache::Decoder {
 public:
  // Prefetch never creates a decoder here; these stubs let the cache's other methods compile
  // unchanged.
  bool Has(std::string_view) const { return false; }
  size_t Count() const { return 0; }
  template <class Keep>
  void Retain(const Keep&) {}
  bool Take(std::string_view, bool, SDL_Surface*&, std::string&) { return false; }
};
#endif

// The surface stays the caller's: only a converted copy is freed here. Returns null on failure,
// with the reason in SDL_GetError.
SDL_Texture* MakeTexture(SDL_Renderer* r, SDL_Surface* s, Uint32 format) {
  if (!format) return SDL_CreateTextureFromSurface(r, s);
  SDL_Surface* conv = s->format->format == format ? s : SDL_ConvertSurfaceFormat(s, format, 0);
  if (!conv) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, conv->w, conv->h);
  if (t) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
  if (conv != s) SDL_FreeSurface(conv);
  return t;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  // Joins the worker and leaves decoder_ null, so Clear has only textures to destroy. They belong
  // to the renderer, which must still exist here.
  decoder_.reset();
  Clear();
}

void TextureCache::Clear() {
  Retain({});
}

void TextureCache::Retain(const std::set<std::string, std::less<>>& keep) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    if (it->second.scaled) SDL_DestroyTexture(it->second.scaled);
    // Ends the life of any Entry reference that Get gave out for this key.
    it = entries_.erase(it);
  }
  if (decoder_) decoder_->Retain([&](const std::string& key) { return keep.count(key) > 0; });
}

void TextureCache::Prefetch(const std::set<std::string, std::less<>>& keys) {
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the pictures load here and now.
  for (auto& key : keys) Get(key);
#else
  for (auto& key : keys) {
    // Skipping keys already held or queued keeps a key out of both maps at once, which Size relies
    // on to add their counts.
    if (entries_.count(key) || (decoder_ && decoder_->Has(key))) continue;
    if (!decoder_) decoder_ = std::make_unique<Decoder>();
    decoder_->Add(key, PathOfKey(key));
  }
#endif
}

size_t TextureCache::Size() const {
  return entries_.size() + (decoder_ ? decoder_->Count() : 0);
}

bool TextureCache::Holds(std::string_view key) const {
  return entries_.find(key) != entries_.end() || (decoder_ && decoder_->Has(key));
}

TextureCache::Entry TextureCache::Make(SDL_Surface* s) {
  Entry e;
  e.width = s->w;
  e.height = s->h;
  e.texture = MakeTexture(renderer_, s, format_);
  if (e.texture) {
    // Opaque pictures (backgrounds) skip blending: much cheaper to draw on
    // the software renderer.
    SDL_SetTextureBlendMode(e.texture, IsOpaque(s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  }
  return e;
}

TextureCache::Entry& TextureCache::Get(std::string_view collection, std::string_view name) {
  std::string key = std::string(collection) + "/" + std::string(name);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  SDL_Surface* s = nullptr;
  std::string error;
  if (decoder_ && decoder_->Has(key)) {
    // Shared and reset on each use, and not stored in entries_, so the next Get asks the decoder
    // again.
    static Entry notYet;
    if (!decoder_->Take(key, waitForDecodes_, s, error)) return notYet = Entry{};
  } else {
    s = LoadPng(Pictures::PathOf(collection, name).string(), error);
  }
  Entry e;
  if (s) {
    e = Make(s);
    if (!e.texture) error = SDL_GetError();
    SDL_FreeSurface(s);
  }
  if (!e.texture) Log::Write("Cannot load picture " + key + ": " + error);
  // Failures are stored too, so a bad picture is read and logged once until Retain drops it. Map
  // references survive later insertions.
  return entries_.emplace(std::move(key), e).first->second;
}

TextureCache::Entry& TextureCache::Get(std::string_view p) {
  auto slash = p.find('/');
  if (slash == std::string_view::npos) return Get(std::string_view{}, p);
  return Get(p.substr(0, slash), p.substr(slash + 1));
}

}  // namespace engine
