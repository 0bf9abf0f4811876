#include "engine/sdl_platform.h"

#include <algorithm>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/png_file.h"
#include "engine/text_input.h"

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowOptions& o, std::string& error) {
  // Without a display SDL either fails or falls back to a driver that shows
  // nothing (a window nobody sees, running until killed). Asked for by name
  // (SDL_VIDEODRIVER), such a driver is fine: tests use it.
  const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // Wayland can not connect without either of these, and its library says so
  // on stderr before SDL moves on: skip it.
  if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = driverChosen ? std::string("cannot open a window: ") + SDL_GetError() : kNoDisplay;
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !driverChosen && driver &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = kNoDisplay;
    return nullptr;
  }
  // Touch feeds the pointer through finger events; mouse events that SDL makes
  // up from touches would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->fixedFrameTime_ = o.fixedFrameTime;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  p->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.width, o.height, flags);
  if (!p->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, 320, 180);
  if (!o.icon.empty()) p->SetIcon(o.icon);
  p->hostPaced_ = o.hostPacesFrames;
  p->sdl_ = SDL_CreateRenderer(
      p->window_, -1,
      SDL_RENDERER_ACCELERATED | (o.hostPacesFrames ? 0u : Uint32(SDL_RENDERER_PRESENTVSYNC)));
  if (!p->sdl_) p->sdl_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!p->sdl_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(p->sdl_, &info) == 0)
    p->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_SetRenderDrawBlendMode(p->sdl_, SDL_BLENDMODE_BLEND);
  p->renderer_ = std::make_unique<Renderer>(p->sdl_);
  // SDL turns the screen saver off with every window; the game decides.
  p->keepAwake_ = !Display::KeepAwake();
  p->ApplyKeepAwake();
  // SDL starts with text input on; the game opens it only for a field.
  SDL_StopTextInput();
  TextInput::SetClipboard(
      [] {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
      },
      [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  return p;
}

SdlPlatform::~SdlPlatform() {
  TextInput::SetClipboard({}, {});
  if (textInput_) SDL_StopTextInput();
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::SetIcon(const std::filesystem::path& png) {
  std::string error;
  SDL_Surface* icon = LoadPng(png.string(), error);
  if (!icon) {
    Log::Write("Window icon " + png.string() + " not loaded: " + error);
    return;
  }
  SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
  SDL_FreeSurface(icon);
  hasIcon_ = true;
}

void SdlPlatform::ApplyKeepAwake() {
  bool want = Display::KeepAwake();
  if (want == keepAwake_) return;
  keepAwake_ = want;
  if (want)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

glm::vec2 SdlPlatform::MapToDesign(glm::vec2 p, glm::ivec2 win, glm::ivec2 out) {
  glm::vec2 ratio(win.x > 0 ? float(out.x) / float(win.x) : 1.0f,
                  win.y > 0 ? float(out.y) / float(win.y) : 1.0f);
  glm::vec2 px = p * ratio;
  float s = 1.0f;
  SDL_Rect vp = Renderer::FitDesign(out.x, out.y, &s);
  return {(px.x - float(vp.x)) / s, (px.y - float(vp.y)) / s};
}

glm::vec2 SdlPlatform::DesignToWindow(glm::vec2 d) const {
  glm::ivec2 win, out;
  SDL_GetWindowSize(window_, &win.x, &win.y);
  SDL_GetRendererOutputSize(sdl_, &out.x, &out.y);
  float s = 1.0f;
  SDL_Rect vp = Renderer::FitDesign(out.x, out.y, &s);
  glm::vec2 px(d.x * s + float(vp.x), d.y * s + float(vp.y));
  return {out.x > 0 ? px.x * float(win.x) / float(out.x) : px.x,
          out.y > 0 ? px.y * float(win.y) / float(out.y) : px.y};
}

void SdlPlatform::ApplyTextInput() {
  const bool want = TextInput::Wanted();
  if (want) {
    // Next to the field: where the input method shows what is being composed.
    const float* r = TextInput::FieldRect();
    glm::vec2 lo = DesignToWindow({r[0], r[1]}), hi = DesignToWindow({r[0] + r[2], r[1] + r[3]});
    SDL_Rect rect{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
    SDL_SetTextInputRect(&rect);
  }
  if (want == textInput_) return;
  textInput_ = want;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

glm::vec2 SdlPlatform::WindowToDesign(glm::vec2 p) const {
  glm::ivec2 win, out;
  SDL_GetWindowSize(window_, &win.x, &win.y);
  SDL_GetRendererOutputSize(sdl_, &out.x, &out.y);
  return MapToDesign(p, win, out);
}

bool SdlPlatform::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPlatform::HandleEvent(const SDL_Event& e) {
  auto fingerPoint = [&](float nx, float ny) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return WindowToDesign({nx * float(w), ny * float(h)});
  };
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      break;
    case SDL_KEYDOWN: {
      // Editing keys repeat while held, as they do in any text box.
      const SDL_Keycode key = e.key.keysym.sym;
      if (textInput_) {
        const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        if (ctrl && key == SDLK_v) TextInput::FeedPaste();
        if (key == SDLK_BACKSPACE) TextInput::FeedKey(EditKey::Backspace);
        if (key == SDLK_DELETE) TextInput::FeedKey(EditKey::Delete);
        if (key == SDLK_LEFT) TextInput::FeedKey(EditKey::Left);
        if (key == SDLK_RIGHT) TextInput::FeedKey(EditKey::Right);
        if (key == SDLK_HOME) TextInput::FeedKey(EditKey::Home);
        if (key == SDLK_END) TextInput::FeedKey(EditKey::End);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) TextInput::FeedKey(EditKey::Enter);
        if (key == SDLK_TAB) TextInput::FeedKey(EditKey::Tab);
      }
      if (e.key.repeat) break;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedEscape();
      if (key == SDLK_F11) ToggleFullscreen();
      break;
    }
    case SDL_TEXTINPUT:
      if (textInput_) TextInput::FeedText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      if (textInput_) TextInput::FeedComposition(e.edit.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Input::FeedPointerDown(WindowToDesign({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::FeedPointerMove(WindowToDesign({float(e.motion.x), float(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Input::FeedPointerUp(WindowToDesign({float(e.button.x), float(e.button.y)}));
      break;
    // Touch: the first finger down is the pointer until it lifts; other
    // fingers are ignored.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      Input::FeedPointerDown(fingerPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_)
        Input::FeedPointerMove(fingerPoint(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        Input::FeedPointerUp(fingerPoint(e.tfinger.x, e.tfinger.y));
      }
      break;
    default:
      break;
  }
  return true;
}

bool SdlPlatform::PumpEvents() {
  ApplyKeepAwake();
  ApplyTextInput();
  SDL_Event e;
  bool keepGoing = true;
  while (SDL_PollEvent(&e))
    if (!HandleEvent(e)) keepGoing = false;
  return keepGoing;
}

double SdlPlatform::FrameTime() {
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = lastCounter_ ? double(now - lastCounter_) / double(SDL_GetPerformanceFrequency())
                           : 1.0 / 60.0;
  lastCounter_ = now;
  if (fixedFrameTime_ > 0.0) return fixedFrameTime_;
  // A stall (a dragged window, a debugger) must not throw the game forward.
  return std::clamp(dt, 0.0, kMaxFrameTime);
}

void SdlPlatform::Present(Screen* live) {
  // The first frame goes up without waiting for large pictures (the
  // splash): they show from the next frame on, decoded meanwhile.
  renderer_->Textures().SetWaitForDecodes(presented_);
  renderer_->Draw(live);
  renderer_->Textures().SetWaitForDecodes(true);
  presented_ = true;
  SDL_RenderPresent(sdl_);
  // Without vsync, sleep out the rest of a 60th of a second so the loop does
  // not spin a core.
  if (!vsync_ && !hostPaced_) {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 target = lastPresent_ + freq / 60;
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastPresent_ && now < target) SDL_Delay(Uint32((target - now) * 1000 / freq));
    lastPresent_ = SDL_GetPerformanceCounter();
  }
}

bool SdlPlatform::Screenshot(Screen* live, const std::string& file, std::string& error) {
  // Draw the frame again and read it back before it is presented.
  renderer_->Draw(live);
  SDL_Rect vp = renderer_->Viewport();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, vp.w, vp.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(sdl_, &vp, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok) ok = SavePng(s, file, error);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
