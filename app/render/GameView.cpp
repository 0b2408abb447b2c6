/*
 * Owns the drawing parts of a host's view and runs them in order for each picture. The scene and
 * its effects are drawn between the post pass's begin() and finish(); the UI, ads and console then
 * gather in one batch that is flushed last. The order of calls is init(), attach(), draw() and
 * finally close(), since draw() and pointer() use the ad viewer that attach() makes. Pointer input
 * is tested against layout_, which both draw() and uiRect() rebuild.
 */
#include "app/render/GameView.h"

#include "app/render/Gl.h"

#include <algorithm>
#include <cmath>

#include "app/ui/FontFiles.h"
#include "app/render/GlStats.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpeedBlur.h"
#include "platform/sdk/SdkServices.h"

namespace desktop {

using namespace sky;

bool GameView::init(const std::string& renderer) {
  scene_ = std::make_unique<SceneRenderer>();
  effects_ = std::make_unique<EffectsRenderer>();
  post_ = std::make_unique<PostPass>();
  batch_ = std::make_unique<UiBatch>();
  fonts_ = std::make_unique<Fonts>();
  fontTexture_ = std::make_unique<FontTexture>();
  bool ok = scene_->init();
  // init() stands to the left of && so that it runs even when an earlier one has failed.
  ok = effects_->init() && ok;
  ok = post_->init() && ok;
  ok = batch_->init() && ok;
  if (!ok) return false;
  software_ = TextureLibrary::isSoftwareRenderer(renderer);
  if (software_) scene_->textures().setAnisotropy(1);
  // Software GL holds a frame's binned triangles in RAM: sent in parts of
  // this many, the frame's peak stays a few MB (see DrawPacer).
  if (software_) scene_->pacer().setBudget(kSoftwareTrianglesPerPart);
  fonts_->ui = fonts_->atlas.addFont(fontfiles::bold());
  fonts_->regular = fonts_->atlas.addFont(fontfiles::regular());
  fonts_->mono = fonts_->atlas.addFont(fontfiles::mono());
  // A negative index means the font was not added. The order matters: mono falls back to regular,
  // which by then may itself be ui.
  if (fonts_->regular < 0) fonts_->regular = fonts_->ui;
  if (fonts_->mono < 0) fonts_->mono = fonts_->regular;
  ui_ = std::make_unique<UiRenderer>(*batch_, *fonts_);
  // Decoded when a car picture is first drawn: most sessions never show one
  // and should not carry its texture.
  carPictures_ = std::make_unique<CarPictures>();
  batch_->setPictureSource([pictures = carPictures_.get()] { return pictures->texture(); });
  return true;
}

void GameView::attach(Engine& engine) {
  engine_ = &engine;
  ads_ = std::make_unique<HouseAdViewer>(engine);
  SdkServices::of(engine).ads().setViewer(ads_.get());
}

void GameView::close() {
  // The SDK was given a raw pointer to the viewer, so it must be cleared before ads_ is destroyed.
  if (engine_) SdkServices::of(*engine_).ads().setViewer(nullptr);
  engine_ = nullptr;
  ads_.reset();
  // The UI renderer was built on the batch and the fonts, so it goes before them.
  ui_.reset();
  // The picture source captured a raw pointer to carPictures_, so it is removed before that object
  // is freed.
  if (batch_) batch_->setPictureSource({});
  carPictures_.reset();
  fontTexture_.reset();
  fonts_.reset();
  batch_.reset();
  post_.reset();
  effects_.reset();
  scene_.reset();
}

void GameView::draw(Engine& engine, int W, int H, ConsoleOverlay& overlay, const std::function<void()>& beforeFlush) {
  GlStats::reset();
  fonts_->atlas.beginFrame();
  static const RenderPipelineAssetPtr fallback = RenderPipelineAsset::high();
  RenderPipelineAssetPtr profile = GraphicsSettings::activeRenderPipeline();
  if (!profile) profile = fallback;
  const RenderPipelineAsset pipeline = GraphicsQuality::current().trim(*profile);
  scene_->textures().setLimit(QualitySettings::masterTextureLimit);
  const float rs = std::clamp(pipeline.renderScale, 0.25f, 1.0f);
  // Software GL pays for every sample in CPU time and memory: it gets the
  // edge filter, a GPU multisamples.
  const int aa = pipeline.antiAliasing;
  post_->setEdgeFilter(aa == 1 || (aa > 1 && software_));
  // A 1366-pixel width at scale 0.5 gives 683. The lower bound of 1 matters for tiny windows: 1
  // pixel at 0.25 would round to 0.
  post_->begin(std::max(1, static_cast<int>(std::lround(W * rs))), std::max(1, static_cast<int>(std::lround(H * rs))),
               software_ ? 0 : aa);
  scene_->render(engine, post_->width(), post_->height(), pipeline);
  effects_->render(engine, scene_->view(), fonts_->atlas, *fontTexture_, fonts_->ui, pipeline.maxParticles);
  Vec2 centre(0.5f);
  const float blur = SpeedBlur::activeStrength(engine, &centre);
  post_->finish(W, H, blur, centre);

  // From here on sizes are the window's own W and H, so the render scale does not affect the UI.
  layout_.build(engine, W, H);
  batch_->begin(W, H);
  const double t = engine.time().unscaledTime;
  ui_->draw(layout_, uiInput_.look(), t);
  ads_->draw(SdkServices::of(engine).ads(), *batch_, *ui_, *fonts_, W, H, layout_.scale());
  overlay.draw(*batch_, *fonts_, W, H, t);
  if (beforeFlush) beforeFlush();
  // The upload has to follow everything that lays out text, including the console and beforeFlush:
  // glyphs first used in this picture are still pending until now.
  batch_->flush(fontTexture_->upload(fonts_->atlas));
}

bool GameView::pointer(Press press, Vec2 p) {
  // A full-screen ad takes the pointer; banners take presses on them.
  if (ads_->modal()) {
    // Moves and releases are swallowed as well, so the widgets beneath see nothing while the ad is
    // up.
    if (press == Press::Down) ads_->press(p);
    return true;
  }
  if (press == Press::Down) {
    if (ads_->press(p)) return true;
    uiInput_.pointerDown(layout_, p);
  } else if (press == Press::Up) {
    uiInput_.pointerUp(layout_, p);
  } else {
    uiInput_.pointerMove(layout_, p);
  }
  return false;
}

bool GameView::uiRect(Engine& engine, int W, int H, const Object& o, std::array<float, 4>& r) {
  // This replaces the layout that pointer() tests against, so a W or H other than the drawn one
  // would shift later hits until the next draw().
  layout_.build(engine, W, H);
  const int i = layout_.indexOf(&o);
  if (i < 0) return false;
  const Vec4 b = layout_.pixelBounds(layout_.nodes()[i]);
  r = {b.x, b.y, b.z, b.w};
  return true;
}

std::vector<unsigned char> GameView::readPicture(int W, int H, int channels) {
  std::vector<unsigned char> raw(static_cast<size_t>(W) * H * channels), out(raw.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // An RGB row 5 pixels wide is 15 bytes. At the default alignment of 4, GL would step 16 bytes a
  // row, skewing the picture and writing past the end of raw.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, W, H, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, raw.data());
  // GL's rows run bottom-up.
  const size_t row = static_cast<size_t>(W) * channels;
  for (int y = 0; y < H; ++y) std::copy_n(&raw[(H - 1 - y) * row], row, &out[y * row]);
  return out;
}

}  // namespace desktop
