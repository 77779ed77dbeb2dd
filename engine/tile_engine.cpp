/*
 * Holds the single engine state and runs one frame of the view. AdvanceViewScroll slides the
 * pending step, and DrawView renders through a ViewRecorder put in place of the device. The
 * recorder replays into the back buffer only when its calls differ from the last frame's.
 * PaceFrame then sleeps to the frame target, CountFrame updates frames per second, and FrameTicks
 * is set from the elapsed time for the next frame's motion. StartEngine must run first to set
 * geometry, make the back buffer and take over the surface cache.
 */
#include "engine/tile_engine.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "audio/audio.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/session_state.h"
#include "engine/dialogs_drawing.h"
#include "engine/draw_primitives.h"
#include "engine/fatal_error.h"
#include "engine/fixed_graphics.h"
#include "engine/map.h"
#include "engine/movement.h"
#include "engine/surface_manager.h"

namespace kal {

namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point mark) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - mark).count();
}

// The function-local static is set on first call and shared by every caller of FrameStopwatch.
SteadyClock::time_point& StopwatchMark() {
  static SteadyClock::time_point mark = SteadyClock::now();
  return mark;
}

SteadyClock::time_point& LastElapsedCall() {
  static SteadyClock::time_point mark = SteadyClock::now();
  return mark;
}

// One axis of the view scroll; true when the step is over.
bool ScrollAxis(float& offset, int32_t& step, float speed, int tileSize, float factor) {
  if (step == 0) return false;
  // The offset moves against the step. With speed 8, a 16.67 ms frame at EngineSpeed 0.018 is 0.3
  // ticks, or 2.4 pixels, so a 32-pixel tile takes about 14 frames.
  offset -= speed * float(step) * Engine().FrameTicks * factor;
  // The step ends once the slide reaches a full tile distance; the player tile already holds the
  // new position.
  if (std::fabs(offset) < std::fabs(float(tileSize * step))) return false;
  offset = 0;
  step = 0;
  return true;
}

}  // namespace

TileEngine& Engine() {
  static TileEngine engine;
  return engine;
}

// With the defaults: half view 8 by 6, and margin pixels (9-1)*32 = 256. The back buffer is
// 32*(17+18) = 1120 by 32*(13+18) = 992, and the view source starts at 256, 256 inside it.
void SetEngineGeometry(const EngineStartParams& p) {
  TileEngine& e = Engine();
  e.TileSizeX = p.TileWidth;
  e.TileSizeY = p.TileHeight;
  e.ViewTilesWide = p.ViewTilesWide;
  e.ViewTilesHigh = p.ViewTilesHigh;
  e.HalfViewX = p.ViewTilesWide / 2;
  e.HalfViewY = p.ViewTilesHigh / 2;
  e.MarginTiles = p.MarginTiles;
  e.MarginPixelsX = (p.MarginTiles - 1) * p.TileWidth;
  e.MarginPixelsY = (p.MarginTiles - 1) * p.TileHeight;
  e.ScrollSpeedX = p.ScrollSpeedX;
  e.ScrollSpeedY = p.ScrollSpeedY;
  e.EngineSpeed = p.EngineSpeed;
  e.ViewTop = p.ViewTop;
  e.ViewLeft = p.ViewLeft;
  e.ViewWidth = p.TileWidth * p.ViewTilesWide;
  e.ViewHeight = p.TileHeight * p.ViewTilesHigh;
  // The walk limits keep half a view plus one tile from the low edge and half a view from kMapSize
  // at the high edge.
  e.MinWalkX = e.HalfViewX + 1;
  e.MaxWalkX = kMapSize - e.HalfViewX;
  e.MinWalkY = e.HalfViewY + 1;
  e.MaxWalkY = kMapSize - e.HalfViewY;
  e.BackBufferRect = {0, 0, p.TileWidth * (p.ViewTilesWide + 2 * p.MarginTiles),
                      p.TileHeight * (p.ViewTilesHigh + 2 * p.MarginTiles)};
  e.ViewSourceRect = {p.TileWidth * p.MarginTiles - p.TileWidth,
                      p.TileHeight * p.MarginTiles - p.TileHeight, e.ViewWidth, e.ViewHeight};
  e.ViewScreenRect = {e.ViewLeft, e.ViewTop, e.ViewWidth, e.ViewHeight};
  e.FramesPerSecond = 60;
  e.FrameCounter = 60;
  e.SecondStartTick = GetTickCount();
}

bool StartEngine(IDrawDevice& device, std::unique_ptr<clsSurfaceManager> surfaces,
                 const EngineStartParams& params) {
  // Stopping first releases any earlier back buffer and cache, so starting twice is allowed.
  StopEngine();
  SetEngineGeometry(params);
  TileEngine& e = Engine();
  Session().UserPosition = {e.MinWalkX, e.MinWalkY};
  MapTiles().Clear();
  e.BackBuffer = device.CreateTargetTexture(e.BackBufferRect.W, e.BackBufferRect.H);
  if (e.BackBuffer == 0) {
    MsgBox("No se puede iniciar DirectDraw. Por favor asegurese de tener la ultima version "
           "correctamente instalada.");
    return false;
  }
  e.Device = &device;
  e.Surfaces = std::move(surfaces);
  e.Running = true;
  // Resetting both clocks keeps the time before start out of the first frame's elapsed time and
  // pacing.
  LastElapsedCall() = SteadyClock::now();
  FrameStopwatch(true);
  return true;
}

void StopEngine() {
  TileEngine& e = Engine();
  e.Surfaces.reset();  // releases its textures while the device still exists
  ReleaseGroundCache(e.Ground, e.Device);
  e.Recorder.Forget();
  e.ViewShown = e.ViewChanged = false;
  if (e.Device && e.BackBuffer) e.Device->DestroyTexture(e.BackBuffer);
  e.BackBuffer = 0;
  e.Device = nullptr;
  e.Running = false;
}

void AdvanceViewScroll() {
  TileEngine& e = Engine();
  if (!e.ViewScrolling) return;
  // The view follows the player's own step, at the step's speed.
  const float factor = MountStepFactor();
  // Either axis finishing ends scrolling; ScrollView sets one axis per step, so the other axis
  // reports false.
  if (ScrollAxis(e.ScrollOffsetX, e.ScrollStep.X, e.ScrollSpeedX, e.TileSizeX, factor))
    e.ViewScrolling = false;
  if (ScrollAxis(e.ScrollOffsetY, e.ScrollStep.Y, e.ScrollSpeedY, e.TileSizeY, factor))
    e.ViewScrolling = false;
}

void CopyViewToWindow() {
  TileEngine& e = Engine();
  if (!e.Device || !e.BackBuffer) return;
  // Target 0 is the window.
  e.Device->SetTarget(0);
  e.Device->CopyScaled(e.BackBuffer, e.ViewSourceRect, e.ViewScreenRect);
}

namespace {

// The world, or black while blind, and the overhead texts, into the back buffer.
void DrawView() {
  TileEngine& e = Engine();
  const SessionState& s = Session();
  e.Device->SetTarget(e.BackBuffer);
  if (s.UserBlind) {
    ClearView();
  } else {
    // During a step the world is drawn from the tile before it (position minus ScrollStep). It is
    // shifted by the rounded scroll offset, so it slides toward the new tile.
    DrawWorld(s.UserPosition.X - e.ScrollStep.X, s.UserPosition.Y - e.ScrollStep.Y,
              int(std::lround(e.ScrollOffsetX)), int(std::lround(e.ScrollOffsetY)));
  }
  // The target is set again so the overhead texts go into the back buffer whatever target the
  // world drawing left.
  e.Device->SetTarget(e.BackBuffer);
  DrawOverheadDialogs();
  DrawGuildLines();
}

// The engine draws through the recorder while it lives, and through the device again after,
// even when a drawing step throws.
class RecordingView {
 public:
  // The real device is kept so the destructor restores it even when DrawView throws.
  explicit RecordingView(TileEngine& e) : engine_(e), device_(*e.Device) {
    e.Recorder.Begin(device_);
    e.Device = &e.Recorder;
  }
  ~RecordingView() { engine_.Device = &device_; }
  RecordingView(const RecordingView&) = delete;
  RecordingView& operator=(const RecordingView&) = delete;

 private:
  TileEngine& engine_;
  IDrawDevice& device_;
};

}  // namespace

void RenderFrame(int windowLeftPx, int windowTopPx) {
  TileEngine& e = Engine();
  // The view's screen position follows the window's position on every frame.
  e.ViewScreenRect = {windowLeftPx + e.ViewLeft, windowTopPx + e.ViewTop, e.ViewWidth,
                      e.ViewHeight};
  // Out of game nothing is paced or counted, and FrameTicks keeps its last value.
  if (!DrawViewFrame()) return;
  PaceFrame();
  CountFrame(GetTickCount());
  // Elapsed time is taken after pacing, so the sleep is part of the motion of the next frame.
  e.FrameElapsedMs = float(ElapsedSinceLast());
  e.FrameTicks = e.FrameElapsedMs * e.EngineSpeed;
}

bool DrawViewFrame() {
  TileEngine& e = Engine();
  SessionState& s = Session();
  e.ViewShown = e.ViewChanged = false;
  // ViewShown and ViewChanged are reset first, so a frame out of game reports nothing to show.
  if (!s.LoggedIn || !e.Running || EndRequested()) return false;
  AdvanceViewScroll();
  {
    const RecordingView recording(e);
    DrawView();
  }
  e.ViewChanged = e.Recorder.Finish(e.BackBuffer, e.ViewSourceRect);
  // Whatever draws next (the window's clear, the windows themselves) draws on the window,
  // not into the back buffer the view was left in.
  e.Device->SetTarget(0);
  e.ViewShown = true;
  if (s.TakeScreenshot) {
    e.ScreenshotDue = true;
    s.TakeScreenshot = false;
  }
  return true;
}

void PaceFrame() {
  const double target = Engine().FramePacing ? 15.666666666666668 : 9.0;
  // With pacing on and 6 ms already spent, 9.67 rounds to 10 ms of sleep; past the target there is
  // no sleep.
  const double wait = std::nearbyint(target - FrameStopwatch(false));
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
  FrameStopwatch(true);
}

void CountFrame(uint32_t nowTick) {
  TileEngine& e = Engine();
  // The unsigned difference tolerates wrap. After more than 1000 ms the count is published, and
  // the new second starts with this frame counted as 1.
  if (nowTick - e.SecondStartTick > 1000) {
    e.FramesPerSecond = e.FrameCounter;
    e.FrameCounter = 1;
    e.SecondStartTick = nowTick;
  } else {
    ++e.FrameCounter;
  }
}

void ScreenToTile(int pixelX, int pixelY, uint8_t& tileX, uint8_t& tileY) {
  const TileEngine& e = Engine();
  const TilePosition& user = Session().UserPosition;
  // Player at 50, 50 with pixel 40, 70 and 32-pixel tiles gives tile 50+1-8 = 43 and 50+2-6 = 46.
  // The results wrap to 0..255 through the cast.
  tileX = uint8_t(user.X + pixelX / e.TileSizeX - e.HalfViewX);
  tileY = uint8_t(user.Y + pixelY / e.TileSizeY - e.HalfViewY);
}

void UpdateFireSound() {
  TileEngine& e = Engine();
  const TilePosition& user = Session().UserPosition;
  bool found = false;
  int fireX = 0, fireY = 0;
  // Scans 17 by 13 tiles around the player, column by column, and stops at the first camp fire.
  // The break ends the inner loop and !found ends the outer one.
  for (int x = user.X - 8; x <= user.X + 8 && !found; ++x) {
    for (int y = user.Y - 6; y <= user.Y + 6; ++y) {
      if (IsInsideMap(x, y) && MapTiles()(x, y).GroundObject.GrhIndex == kCampFireGrh) {
        found = true;
        fireX = x;
        fireY = y;
        break;
      }
    }
  }
  const bool wasNear = e.NearFire;
  e.NearFire = found;
  // The sound changes only on transitions: leaving stops it, and arriving starts a loop at the
  // fire when none is held.
  if (wasNear) {
    if (!found) StopFireSound();
  } else if (found && e.FireSoundBuffer == 0) {
    e.FireSoundBuffer = Audio().PlayWave("fuego.wav", fireX, fireY, kLoopForever);
  }
}

void StopFireSound() {
  TileEngine& e = Engine();
  // Slot 0 would stop every sound: only a fire sound that plays is stopped.
  if (e.FireSoundBuffer != 0) Audio().StopWave(e.FireSoundBuffer);
  e.FireSoundBuffer = 0;
  e.NearFire = false;
}

void ResetViewScroll() {
  TileEngine& e = Engine();
  e.ViewScrolling = false;
  e.ScrollStep = {};
  e.ScrollOffsetX = e.ScrollOffsetY = 0;
}

double FrameStopwatch(bool setMark) {
  if (setMark) {
    StopwatchMark() = SteadyClock::now();
    return 0;
  }
  return MillisecondsSince(StopwatchMark());
}

double ElapsedSinceLast() {
  const auto now = SteadyClock::now();
  const double elapsed = std::chrono::duration<double, std::milli>(now - LastElapsedCall()).count();
  // Each call moves the mark, so two callers would split the interval between them.
  LastElapsedCall() = now;
  return elapsed;
}

}  // namespace kal
