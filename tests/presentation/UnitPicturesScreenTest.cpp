// One headless frame with every job's hero doll in its start equipment, rows of monsters of the
// four sizes and bitmap-font lines in English and Japanese with the icon glyphs. The frame is
// written to unit_pictures.png in the test's working folder, for people to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "engine/Engine.h"
#include "presentation/BitmapFont.h"
#include "presentation/HeroDoll.h"
#include "presentation/MonsterSpriteMaster.h"

namespace {

constexpr bf::Color kBackground = {0.11f, 0.11f, 0.17f, 1.0f};

struct Placed {
  std::string what;
  bf::Vec2 centre;  // canvas units, origin at the centre, y up
  int half;         // half the edge of the box it should draw into
};

class UnitPicturesScene : public bf::Scene {
 public:
  UnitPicturesScene() : bf::Scene("UnitPictures") {}
  std::vector<std::unique_ptr<HeroDoll>> dolls;
  std::vector<std::unique_ptr<BitmapFont>> lines;
  std::vector<Placed> placed;
  bf::Node glyph{"glyph"};

  void Awake() override {
    bf::Node& root = Root();
    // Twenty jobs, five to a row; the last row walks, runs, faces left and shows a silhouette.
    for (int job = 1; job < JobId::NUM; ++job) {
      const int col = (job - 1) % 5, row = (job - 1) / 5;
      auto doll = HeroDoll::Build(&root, "Doll" + std::to_string(job));
      doll->GetNode()->position = {-68.0f + col * 34, 128.0f - row * 26};
      doll->InitHeroDoll(JobParamMaster::GetParam(static_cast<JobId::ID>(job)));
      placed.push_back({"job " + JobParamMaster::GetParam(static_cast<JobId::ID>(job)).GetName(true),
                        doll->GetNode()->position, 11});
      dolls.push_back(std::move(doll));
    }
    dolls[15]->SetHeroDollState(HeroDoll::STATE::WALK);
    dolls[16]->SetHeroDollState(HeroDoll::STATE::RUN);
    dolls[17]->SetLeftFlg(true);
    dolls[19]->SetSilhouetteFlg(true);

    // Monsters: a row per size, each its first few in the table.
    struct Row { MonsterSizeId::ID size; int count; float y; float step; };
    const Row rows[] = {{MonsterSizeId::SIZE_16, 8, 16, 21},
                        {MonsterSizeId::SIZE_20, 7, -6, 24},
                        {MonsterSizeId::SIZE_32, 5, -36, 34},
                        {MonsterSizeId::SIZE_40, 4, -76, 42}};
    for (const Row& r : rows) {
      int n = 0;
      for (const auto& [id, param] : MonsterParamMaster::GetParamMap()) {
        if (id == MonsterId::ZERO || param.GetSizeId() != r.size || n >= r.count) continue;
        bf::Node* m = root.CreateChild(param.GetName(true));
        m->position = {-(r.count - 1) * r.step / 2 + n * r.step, r.y};
        m->AddImage(MonsterSpriteMaster::GetSprite(param, n % 2));
        placed.push_back({"monster " + param.GetName(true), m->position, MonsterSizeId::GetImageSize(r.size) / 2});
        ++n;
      }
    }

    // Bitmap-font lines: floor, coins and ratios with their marks; katakana; resistance marks.
    glyph.AddImage();
    struct Line { BitmapFont::TYPE type; const char* text; float y; };
    const Line texts[] = {{BitmapFont::FONT_8X9, "B12F a1,234", -110},
                          {BitmapFont::FONT_8X9, "c150% e120% g80%", -122},
                          {BitmapFont::FONT_8X9, "ﾎﾟｰｼｮﾝ ﾊﾞﾄﾙ", -134},
                          {BitmapFont::FONT_6X8, "HP 120/120 hlj 12:34", -146}};
    for (const Line& t : texts) {
      bf::Node* node = root.CreateChild(t.text);
      node->position = {-84, t.y};
      auto font = std::make_unique<BitmapFont>(node, &glyph, t.type);
      font->InitString(t.text, BitmapFont::LEFT);
      placed.push_back({std::string("text ") + t.text, {-84 + 4, t.y}, 4});
      lines.push_back(std::move(font));
    }
  }

  void Update(float dt) override {
    for (auto& d : dolls) d->Tick(dt);
  }
};

uint32_t BackgroundPixel() {
  const bf::Color& c = kBackground;
  return (uint32_t(c.r * 255 + 0.5f) << 24) | (uint32_t(c.g * 255 + 0.5f) << 16) |
         (uint32_t(c.b * 255 + 0.5f) << 8) | 0xFF;
}

// Counts the pixels in the box around a canvas point that differ from the background, and of
// those the black ones.
// Pixels drawn, and those of them in deep shade (a silhouette's ink, an outline).
struct Census { int lit = 0, shade = 0; };
Census Count(const bf::Framebuffer& fb, bf::Vec2 centre, int half) {
  const int cx = fb.Width() / 2 + static_cast<int>(centre.x), cy = fb.Height() / 2 - static_cast<int>(centre.y);
  Census n;
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x) {
      if (x < 0 || y < 0 || x >= fb.Width() || y >= fb.Height()) continue;
      const uint32_t px = fb.At(x, y);
      if (px == BackgroundPixel()) continue;
      ++n.lit;
      if ((px >> 24) <= 40 && ((px >> 16) & 0xFF) <= 40 && ((px >> 8) & 0xFF) <= 40) ++n.shade;
    }
  return n;
}

TEST(UnitPicturesScreen, EveryDollMonsterAndLineIsDrawn) {
  bf::Resources::Clear();
  bf::Engine engine;
  engine.clearColor = kBackground;
  UnitPicturesScene* scene = nullptr;
  engine.RegisterScene("UnitPictures", [&] {
    auto s = std::make_unique<UnitPicturesScene>();
    scene = s.get();
    return s;
  });
  engine.LoadScene("UnitPictures");
  for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
  ASSERT_NE(scene, nullptr);
  const bf::Framebuffer& fb = engine.FrameBufferRef();
  ASSERT_TRUE(engine.SaveFrame("unit_pictures.png", 3));

  for (const Placed& p : scene->placed) EXPECT_GE(Count(fb, p.centre, p.half).lit, p.half * 2) << p.what;

  // The silhouette doll is in deep shade wherever it is drawn; a normal doll is not.
  const Census silhouette = Count(fb, scene->dolls[19]->GetNode()->position, 11);
  const Census knight = Count(fb, scene->dolls[0]->GetNode()->position, 11);
  EXPECT_GT(silhouette.shade * 10, silhouette.lit * 8);
  EXPECT_LT(knight.shade * 10, knight.lit * 4);

  // The same scene drawn again is the same picture.
  const std::vector<uint8_t> first = fb.ToImage().pixels;
  engine.LoadScene("UnitPictures");
  for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
  EXPECT_TRUE(first == engine.FrameBufferRef().ToImage().pixels);
  bf::Resources::Clear();
}

}  // namespace
