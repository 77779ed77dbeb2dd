#pragma once
// The tile engine: view geometry, the back buffer, smooth scrolling, frame pacing and the
// frame-rate count. The player's tile is `Session().UserPosition` (core/session_state.h).
#include <cstdint>
#include <memory>

#include "engine/draw_device.h"
#include "engine/ground_cache.h"
#include "engine/view_recorder.h"

namespace kal {

class clsSurfaceManager;

struct StepXY {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TileEngine {
  // Geometry, set by StartEngine.
  int TileSizeX = 32, TileSizeY = 32;
  int ViewTilesWide = 17, ViewTilesHigh = 13;
  int HalfViewX = 8, HalfViewY = 6;
  int MarginTiles = 9;
  int MarginPixelsX = 256, MarginPixelsY = 256;
  float ScrollSpeedX = 8, ScrollSpeedY = 8;
  float EngineSpeed = 0.018f;  // frame ticks per millisecond
  int ViewTop = 152, ViewLeft = 16;
  int ViewWidth = 544, ViewHeight = 416;
  int MinWalkX = 9, MaxWalkX = 92, MinWalkY = 7, MaxWalkY = 94;

  PixelRect BackBufferRect{0, 0, 1120, 992};
  PixelRect ViewSourceRect{256, 256, 544, 416};
  PixelRect ViewScreenRect{16, 152, 544, 416};

  // Scrolling: ScrollView starts a step, RenderFrame slides it.
  StepXY ScrollStep;
  bool ViewScrolling = false;
  float ScrollOffsetX = 0, ScrollOffsetY = 0;

  // Timing. All motion is scaled by FrameTicks = FrameElapsedMs * EngineSpeed.
  float FrameElapsedMs = 0;
  float FrameTicks = 0;
  int32_t FramesPerSecond = 60;
  int32_t FrameCounter = 60;     // frames of the current second
  uint32_t SecondStartTick = 0;  // tick count at which the current second began

  // Camp-fire sound.
  bool NearFire = false;
  int32_t FireSoundBuffer = 0;

  // Switches owned by windows and settings, written there, read each frame.
  bool AlphaBlending = false;   // options window; never saved
  bool CombatEffects = true;    // damage numbers
  bool FramePacing = true;      // 15.67 ms frames when on, 9 ms when off
  bool NightEffect = false;     // the game window's night check box
  bool WorkMacroRunning = false;
  // The ground layers come from GroundCache instead of being drawn tile by tile each frame.
  bool CacheGround = true;
  // Only the view of the back buffer is shown: copies that miss it are skipped, and the
  // night tint and the blind view's black cover the view alone.
  bool DrawViewOnly = true;

  // A screenshot asked of this frame: set by RenderFrame from the session's request, taken
  // and cleared by the client once the whole frame (windows included) is drawn and before
  // it is presented.
  bool ScreenshotDue = false;

  // Drawing objects.
  IDrawDevice* Device = nullptr;
  TextureId BackBuffer = 0;
  GroundCache Ground;
  // The back buffer's drawing calls of the last frame, to leave a repeated picture alone.
  ViewRecorder Recorder;
  // Set by each RenderFrame: the back buffer holds a view to show, and it differs from the
  // one the frame before left there.
  bool ViewShown = false;
  bool ViewChanged = false;
  std::unique_ptr<clsSurfaceManager> Surfaces;
  bool Running = false;
};

TileEngine& Engine();

struct EngineStartParams {
  int ViewTop = 152, ViewLeft = 16;
  int TileHeight = 32, TileWidth = 32;
  int ViewTilesHigh = 13, ViewTilesWide = 17;
  int MarginTiles = 9;
  float ScrollSpeedX = 8, ScrollSpeedY = 8;
  float EngineSpeed = 0.018f;
};

// Sets the geometry, creates the back buffer on the device and the surface cache (taken
// over by the engine). False, after a message, when the device cannot make the back buffer.
bool StartEngine(IDrawDevice& device, std::unique_ptr<clsSurfaceManager> surfaces,
                 const EngineStartParams& params = {});
void StopEngine();

// Geometry and rectangles from the start parameters (no device needed).
void SetEngineGeometry(const EngineStartParams& params);

// One frame while logged in: scrolling, the world and the overhead texts into the back
// buffer (left alone when they would draw the same picture again), pacing, frame rate and
// FrameTicks. The view goes to the window at the window's position (pixels, normally 0, 0)
// when the caller composes a picture: CopyViewToWindow, its windows over it, present.
void RenderFrame(int windowLeftPx = 0, int windowTopPx = 0);
// The view of the back buffer copied to ViewScreenRect of the window target.
void CopyViewToWindow();

// Frame steps, exposed for tests and for callers that pace themselves.
// The drawing part of RenderFrame: scrolling, the view into the back buffer (or nothing
// drawn when it would repeat the last picture), the screenshot request; the window is the
// device's target again afterwards. False while not in game.
bool DrawViewFrame();
void AdvanceViewScroll();
void DrawWorld(int tileX, int tileY, int offsetX, int offsetY);
void PaceFrame();
void CountFrame(uint32_t nowTick);

// The map tile under a pixel of the view (0..255 each).
void ScreenToTile(int pixelX, int pixelY, uint8_t& tileX, uint8_t& tileY);

// The looping sound of the nearest camp fire, run after each frame.
void UpdateFireSound();
// Stops the fire's sound when one plays and forgets it: the slot names no sound any more.
void StopFireSound();

// No step in progress: the view rests on the player's tile.
void ResetViewScroll();

// Millisecond stopwatches on the monotonic high-resolution clock.
double FrameStopwatch(bool setMark);
double ElapsedSinceLast();

}  // namespace kal
