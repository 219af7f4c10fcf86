#include "flow/TutorialSceneManager.h"

#include <algorithm>
#include <cmath>

#include "data/JobParamMaster.h"
#include "data/SoundId.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "presentation/UiKit.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);
constexpr float kPi = 3.14159265f;

// The hero's body centre above the ground line, as on the field.
constexpr float kBodyCentreY = 10.5f;
// The thumb panel: as in the main scene, the lower part of the screen.
constexpr bf::Vec2 kPanelCentre{0, -102};
constexpr bf::Vec2 kPanelSize{180, 116};
// The two halves drawn on the panel, inside the screen's margins.
constexpr float kSideTop = -50;
constexpr float kSideBottom = -152;
constexpr float kSideOuter = 86;
constexpr float kSideGap = 3;
// The hand's fingertip is the top of columns 3..4 of its 12 x 12 cell; drawn twice as big.
constexpr float kHandScale = 2.0f;
constexpr bf::Vec2 kHandTipOffset{2.0f * kHandScale, -6.0f * kHandScale};
// The edge arrows on the field, just inside the screen at the hero's height.
constexpr float kEdgeArrowX = 76;

const bf::Color kPromptColor = bf::Color::Rgb255(255, 255, 255);
const bf::Color kHintColor = bf::Color::Rgb255(164, 164, 196);
const bf::Color kTitleColor = bf::Color::Rgb255(247, 216, 74);
const bf::Color kSideIdle{1, 1, 1, 0.55f};
const bf::Color kSideHeld{1, 1, 1, 1};
const bf::Color kEdgeColor = bf::Color::Rgb255(247, 216, 74);

void SetText(bf::Node* n, const std::string& s) {
  if (n && n->text) n->text->text = s;
}

void SetAlpha(bf::Node* n, float a) {
  if (n) n->alpha = a;
}

bf::Node* Icon(bf::Node* parent, const char* name, int32_t cell, bf::Vec2 pos, float scale) {
  bf::Node* n = parent->CreateChild(name);
  n->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, cell));
  n->position = pos;
  n->scale = {scale, scale};
  return n;
}
}  // namespace

// ---- Texts ---------------------------------------------------------------------------------

std::string TutorialSceneManager::CreatePromptText(STEP step, bool eng) {
  switch (step) {
    case STEP::TOUCH:
      return eng ? "Touch and hold the left or\nright side to walk that way."
                 : "がめんの　ひだりか　みぎを\nおしているあいだ　あるきます";
    case STEP::LIFT:
      return eng ? "Lift your thumb\nto stop." : "ゆびを　はなすと\nとまります";
    case STEP::EDGE:
      return eng ? "Walk off the edge of the\nscreen into the dungeon!"
                 : "がめんの　はしまで　あるいて\nダンジョンへ　しゅっぱつ！";
    case STEP::CURTAIN:
      return eng ? "Off to the dungeon!" : "いってらっしゃい！";
    case STEP::ZERO:
    default:
      return "";
  }
}

std::string TutorialSceneManager::CreateHintText(STEP step, bool eng) {
  switch (step) {
    case STEP::TOUCH:
      return eng ? "(or hold an arrow key)" : "（やじるしキーでも　あるけます）";
    case STEP::LIFT:
      return eng ? "(or let go of the key)" : "（キーを　はなしても　とまります）";
    case STEP::EDGE:
      return eng ? "Left or right, either way!" : "（ひだりでも　みぎでも　ＯＫ）";
    case STEP::ZERO:
    case STEP::CURTAIN:
    default:
      return "";
  }
}

const char* TutorialSceneManager::StepName(STEP step) {
  switch (step) {
    case STEP::TOUCH: return "TOUCH";
    case STEP::LIFT: return "LIFT";
    case STEP::EDGE: return "EDGE";
    case STEP::CURTAIN: return "CURTAIN";
    case STEP::ZERO:
    default: return "ZERO";
  }
}

// ---- The lesson ----------------------------------------------------------------------------

void TutorialSceneManager::SubStart() {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  if (!player) {
    bf::Log::Line("flow: tutorial without a player record; back to the title");
    bf::Engine::Get().LoadScene("TitleScene");
    return;
  }
  mStarted = true;
  if (HERO_DOLL) HERO_DOLL->InitHeroDoll(JobParamMaster::GetParam(player->GetJobId()));
  AudioManager::Instance().PlayBgm(SoundId::BGM_BRAVE, true);
  const bool eng = g.IsEnglish();
  if (BF_TITLE) BF_TITLE->InitString(CreateTitleText(eng), BitmapFont::LEFT);
  if (IMG_CURTAIN && IMG_CURTAIN->image) IMG_CURTAIN->image->color.a = mCurtainOpacity;
  ChangeStep(STEP::TOUCH);
  UpdateGuide(0.0f, 0);
}

void TutorialSceneManager::SubUpdate(float deltaTime) {
  if (!mStarted) return;
  int32_t d = 0;
  if (-GOAL_POS_X < mHeroPosX && mHeroPosX < GOAL_POS_X) {
    d = INPUT_PANEL ? INPUT_PANEL->GetInputDir() : 0;
    // Taps mean nothing here; the flag is let go so that it does not wait for the field.
    if (INPUT_PANEL) INPUT_PANEL->GetTapFlg(true);
    if (d != 0) {
      if (HERO_DOLL) {
        HERO_DOLL->SetLeftFlg(d < 0);
        if (HERO_DOLL->GetHeroDollState() != HeroDoll::STATE::WALK) HERO_DOLL->SetHeroDollState(HeroDoll::STATE::WALK);
      }
      mHeroPosX += static_cast<float>(d) * HERO_SPEED * deltaTime;
      if (HERO_DOLL && HERO_DOLL->GetNode()) HERO_DOLL->GetNode()->position.x = mHeroPosX;
    } else if (HERO_DOLL && HERO_DOLL->GetHeroDollState() != HeroDoll::STATE::STAND) {
      HERO_DOLL->SetHeroDollState(HeroDoll::STATE::STAND);
    }
    // The prompts follow what the thumb has done: walking teaches the touch, standing again
    // the lift; only an edge ends the lesson, whichever prompt is up.
    if (mStep == STEP::TOUCH && d != 0) ChangeStep(STEP::LIFT);
    else if (mStep == STEP::LIFT && d == 0) ChangeStep(STEP::EDGE);
    if (!(-GOAL_POS_X < mHeroPosX && mHeroPosX < GOAL_POS_X)) ChangeStep(STEP::CURTAIN);
  } else {
    // The doll stays where it is while the curtain closes; the frame after it is closed the
    // main game starts.
    if (mCurtainOpacity >= 1.0f) {
      GameStart();
      return;
    }
    mCurtainOpacity = std::min(mCurtainOpacity + deltaTime * CURTAIN_SPEED, 1.0f);
    if (IMG_CURTAIN && IMG_CURTAIN->image) IMG_CURTAIN->image->color.a = mCurtainOpacity;
  }
  UpdateGuide(deltaTime, d);
}

void TutorialSceneManager::GameStart() {
  bf::Log::Line("flow: tutorial done; the main game starts");
  bf::Engine::Get().LoadScene("MainScene");
}

void TutorialSceneManager::ChangeStep(STEP step) {
  if (step == mStep) return;
  const bool first = mStep == STEP::ZERO;
  mStep = step;
  mStepTime = 0.0f;
  const bool eng = Global::Instance().IsEnglish();
  SetText(TXT_PROMPT, CreatePromptText(step, eng));
  const std::string hint = CreateHintText(step, eng);
  SetText(TXT_HINT, hint);
  // Without a small line the prompt sits in the middle of the window; the send-off is gold.
  if (TXT_PROMPT) {
    TXT_PROMPT->position.y = hint.empty() ? 0.0f : PROMPT_WITH_HINT_Y;
    if (TXT_PROMPT->text) TXT_PROMPT->text->color = step == STEP::CURTAIN ? kTitleColor : kPromptColor;
  }
  if (BF_STEP) {
    const int32_t n = std::min(static_cast<int32_t>(step), STEP_NUM);
    BF_STEP->UpdateString(std::to_string(n) + "/" + std::to_string(STEP_NUM));
  }
  // A step learnt: a light click, a ding once the edge is reached.
  if (!first) AudioManager::Instance().PlayOneShotSe(step == STEP::CURTAIN ? SoundId::SE_STAIRS : SoundId::SE_OK);
}

bf::Vec2 TutorialSceneManager::SideCentre(int32_t side) const {
  const bf::Node* plate = side < 0 ? IMG_SIDE_LEFT : IMG_SIDE_RIGHT;
  // Under the arrow, where a thumb would rest.
  const bf::Vec2 c = plate ? plate->WorldPosition() : bf::Vec2{side < 0 ? -44.0f : 44.0f, -100.0f};
  return {c.x, c.y - 14.0f};
}

void TutorialSceneManager::UpdateGuide(float deltaTime, int32_t dir) {
  mStepTime += deltaTime;
  const float t = mStepTime;
  // The side the hand shows, and how far it is pressed (0 up, 1 down).
  int32_t handSide = 0;
  float press = 0.0f;
  float lift = 0.0f;
  float handAlpha = 1.0f;
  switch (mStep) {
    case STEP::TOUCH: {
      // Left, then right: each half of the round the finger goes down and stays a moment.
      const float half = HAND_CYCLE_TIME * 0.5f;
      const float phase = std::fmod(t, HAND_CYCLE_TIME);
      handSide = phase < half ? -1 : 1;
      const float local = std::fmod(phase, half) / half;
      press = local < 0.25f ? local / 0.25f : (local < 0.8f ? 1.0f : (1.0f - local) / 0.2f);
      break;
    }
    case STEP::LIFT: {
      // Over the held side, the finger rises and fades: let go.
      handSide = dir != 0 ? dir : (mHeroPosX < 0 ? -1 : 1);
      const float local = std::fmod(t, 1.0f);
      press = local < 0.3f ? 1.0f : 0.0f;
      lift = local < 0.3f ? 0.0f : (local - 0.3f) / 0.7f * 10.0f;
      handAlpha = local < 0.3f ? 1.0f : 1.0f - (local - 0.3f) / 0.7f;
      break;
    }
    case STEP::EDGE: {
      // Towards the nearer edge, held down, with a slow nudge.
      handSide = dir != 0 ? dir : (mHeroPosX < 0 ? -1 : 1);
      press = dir != 0 ? 1.0f : 0.5f + 0.5f * std::sin(t * 2.0f * kPi);
      break;
    }
    case STEP::ZERO:
    case STEP::CURTAIN:
    default:
      break;
  }
  if (IMG_HAND) {
    IMG_HAND->active = handSide != 0;
    if (handSide != 0) {
      const bf::Vec2 target = SideCentre(handSide);
      IMG_HAND->position = {target.x + kHandTipOffset.x, target.y + kHandTipOffset.y - 3.0f * press + lift};
      SetAlpha(IMG_HAND, handAlpha);
    }
  }
  // The halves light up while held, and the one the hand presses glows with it.
  const bool guideOn = mStep != STEP::CURTAIN && mStep != STEP::ZERO;
  for (int32_t side : {-1, 1}) {
    bf::Node* plate = side < 0 ? IMG_SIDE_LEFT : IMG_SIDE_RIGHT;
    if (!plate || !plate->image) continue;
    plate->active = guideOn;
    const bool held = dir == side;
    const bool shown = handSide == side && press > 0.5f && handAlpha > 0.5f;
    plate->image->color = held || shown ? kSideHeld : kSideIdle;
    if (bf::Node* ring = plate->Find("IMG_SELECT")) ring->active = held || shown;
  }
  // The way out: both edges blink once the edge is the lesson.
  const bool edges = mStep == STEP::EDGE;
  const float blink = 0.8f + 0.2f * std::sin(t * 2.0f * kPi * 1.25f);
  const float nudge = std::floor(2.0f * (0.5f + 0.5f * std::sin(t * 2.0f * kPi * 1.25f)) + 0.5f);
  if (IMG_EDGE_LEFT) {
    IMG_EDGE_LEFT->active = edges;
    IMG_EDGE_LEFT->position.x = -kEdgeArrowX - nudge;
    SetAlpha(IMG_EDGE_LEFT, blink);
  }
  if (IMG_EDGE_RIGHT) {
    IMG_EDGE_RIGHT->active = edges;
    IMG_EDGE_RIGHT->position.x = kEdgeArrowX + nudge;
    SetAlpha(IMG_EDGE_RIGHT, blink);
  }
}

// ---- The scene -----------------------------------------------------------------------------

TutorialScene::TutorialScene() : bf::Scene(NAME) {
  bf::Node& root = Root();
  mGlyph = std::make_unique<bf::Node>("IMG_GLYPH");
  mGlyph->AddImage();
  mParts.SetGlyph(mGlyph.get());

  // The night of the cave's depths behind everything.
  bf::Node* back = root.CreateChild("IMG_BACKDROP");
  back->AddImage().size = {kW, kH};
  back->image->color = bf::Color::Rgb255(18, 16, 30);

  // The cave floor, ground line as on the field.
  mField = root.CreateChild("FIELD");
  mField->position = {0, FIELD_GROUND_Y};
  mBackground.Build(mField->CreateChild("BACKGROUND"));
  mBackground.InitBackground(WALL_PIC, LAND_PIC, DECO_PIC);
  bf::Node* heroBase = mField->CreateChild("HERO");
  mHeroDoll = HeroDoll::Build(heroBase, "HERO_DOLL");
  mHeroDoll->GetNode()->position = {0, kBodyCentreY};
  bf::Node* edges = mField->CreateChild("EDGES");
  // The way out at each edge: a gold arrow on a dark plate, so that it reads on any rock.
  for (int32_t side : {-1, 1}) {
    bf::Node* plate = MenuParts::Frame(edges, side < 0 ? "IMG_EDGE_LEFT" : "IMG_EDGE_RIGHT", UiKit::FRAME_PLATE,
                                       {side * kEdgeArrowX, kBodyCentreY}, {18, 16}, false);
    Icon(plate, "IMG_ARROW", side < 0 ? UiKit::ICON_ARROW_LEFT : UiKit::ICON_ARROW_RIGHT, {0, 0}, 1.0f)->image->color =
        kEdgeColor;
    (side < 0 ? mManager.IMG_EDGE_LEFT : mManager.IMG_EDGE_RIGHT) = plate;
  }

  // The title strip over the wall.
  bf::Node* top = root.CreateChild("TOP_GROUP");
  MenuParts::Frame(top, "IMG_TITLE_PLATE", UiKit::FRAME_HUD, {0, 148}, {176, 20}, false);
  mManager.BF_TITLE = mParts.Label(top, "BF_TITLE", {-78, 148}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT, kTitleColor);
  mManager.BF_STEP = mParts.Label(top, "BF_STEP", {78, 148}, "1/3", BitmapFont::FONT_8X9, BitmapFont::RIGHT);

  // The prompt window. A Japanese prompt is drawn in the 12-dot body font, its window as wide
  // as the title strip so that its longest line (13 kana and a narrow space) has room; the
  // small line under it stays in the label font.
  const bool jpn = !Global::Instance().IsEnglish();
  mPromptWindow = MenuParts::Frame(top, "IMG_PROMPT_WINDOW", UiKit::FRAME_MESSAGE, PROMPT_WINDOW_POS,
                                   jpn ? PROMPT_WINDOW_SIZE_JPN : PROMPT_WINDOW_SIZE, false);
  mManager.TXT_PROMPT = mPromptWindow->CreateChild("TXT_PROMPT");
  bf::TextComponent& prompt = mManager.TXT_PROMPT->AddText();
  prompt.color = kPromptColor;
  prompt.face = jpn ? bf::TextFace::Body : bf::TextFace::Label;
  prompt.lineHeight = jpn ? 14 : 11;
  mManager.TXT_PROMPT->position = {0, TutorialSceneManager::PROMPT_WITH_HINT_Y};
  mManager.TXT_HINT = mPromptWindow->CreateChild("TXT_HINT");
  bf::TextComponent& hint = mManager.TXT_HINT->AddText();
  hint.color = kHintColor;
  mManager.TXT_HINT->position = {0, -15};

  // The thumb panel and the two halves drawn on it (they take no touches of their own).
  bf::Node* bottom = root.CreateChild("BOTTOM_GROUP");
  mInputPanel.Build(bottom, kPanelCentre, kPanelSize);
  bf::Node* sides = bottom->CreateChild("SIDES");
  const bool eng = Global::Instance().IsEnglish();
  for (int32_t side : {-1, 1}) {
    const bool left = side < 0;
    bf::Node* plate = MenuParts::Frame(sides, left ? "IMG_SIDE_LEFT" : "IMG_SIDE_RIGHT", UiKit::FRAME_PLATE,
                                       {side * 44.0f, (kSideTop + kSideBottom) * 0.5f}, {80, kSideTop - kSideBottom},
                                       false);
    mParts.Label(plate, "BF_SIDE", {0, 34}, left ? (eng ? "LEFT" : "ﾋﾀﾞﾘ") : (eng ? "RIGHT" : "ﾐｷﾞ"));
    Icon(plate, "IMG_ARROW", left ? UiKit::ICON_ARROW_LEFT : UiKit::ICON_ARROW_RIGHT, {0, 12}, 2.0f);
    // The gold ring while the half is held (or the hand presses it).
    bf::Node* ring = MenuParts::Frame(plate, "IMG_SELECT", UiKit::FRAME_SELECT, {0, 0}, plate->image->size, false);
    ring->active = false;
    (left ? mManager.IMG_SIDE_LEFT : mManager.IMG_SIDE_RIGHT) = plate;
  }
  mManager.IMG_HAND = Icon(bottom, "IMG_HAND", UiKit::ICON_HAND, {0, -100}, kHandScale);

  mCurtain = root.CreateChild("IMG_CURTAIN");
  mCurtain->AddImage().size = {kW, kH};
  mCurtain->image->color = bf::Color{0, 0, 0, 0};

  mManager.INPUT_PANEL = &mInputPanel;
  mManager.IMG_CURTAIN = mCurtain;
  mManager.HERO_DOLL = mHeroDoll.get();
}

TutorialScene::~TutorialScene() = default;

void TutorialScene::Start() {
  mInputPanel.StartInputPanel();
  // The halves meet on the panel's centre line, wherever the player's setting puts it.
  const float centre = mInputPanel.IMG_INPUT_PANEL ? mInputPanel.IMG_INPUT_PANEL->position.x : 0.0f;
  for (int32_t side : {-1, 1}) {
    bf::Node* plate = side < 0 ? mManager.IMG_SIDE_LEFT : mManager.IMG_SIDE_RIGHT;
    if (!plate || !plate->image) continue;
    const float inner = centre + side * kSideGap;
    const float outer = side * kSideOuter;
    plate->position.x = std::floor((inner + outer) * 0.5f);
    plate->image->size.x = std::fabs(outer - inner);
    if (bf::Node* ring = plate->Find("IMG_SELECT"); ring && ring->image) ring->image->size = plate->image->size;
  }
  mManager.Start();
}

void TutorialScene::Update(float deltaTime) {
  // Keys act as the thumb on the panel, as in the main game.
  mInputPanel.UpdateKeys();
  mManager.Update(deltaTime);
  if (mHeroDoll) mHeroDoll->Tick(deltaTime);
}

void RegisterTutorialScene(bf::Engine& engine) {
  engine.RegisterScene(TutorialScene::NAME, [] { return std::make_unique<TutorialScene>(); });
}
