#include "flow/DataSelectButton.h"

#include <algorithm>
#include <cmath>

#include "data/JobParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/SoundId.h"
#include "data/WeaponParamMaster.h"
#include "engine/Log.h"
#include "flow/TitleSceneManager.h"
#include "menus/JobSelectBoard.h"
#include "menus/MenuParts.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "services/VideoAdManager.h"

namespace {
void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

const bf::Color kSavedText = bf::Color::White();
const bf::Color kNewText = bf::Color::Rgb255(247, 216, 74);
const bf::Color kAdText = bf::Color::Rgb255(140, 224, 255);

// Where the parts lie on the button's face: the doll far enough in that a shield hung behind
// it and a dagger held ahead stay on the face, the line right of the longest weapon.
constexpr bf::Vec2 kDollPos{-64, -1};
constexpr float kTextX = -42.0f;
// The line's glyphs end this far inside the button's edge.
constexpr float kLineMargin = 3.0f;
// The doll's box on the face (the face sits 1 above the button's centre and sinks 1 when
// pressed): the button's inside less its 1-unit outline, up to 2 units before the line.
constexpr bf::Vec2 kDollBoxSize{40, 18};
constexpr bf::Vec2 kDollBoxCentre{-DataSelectButton::SIZE.x * 0.5f + 1 + kDollBoxSize.x * 0.5f, -1};
// An empty slot's lines start where their leading blanks bring them to the button's middle.
constexpr float kNewTextX = -50.0f;
constexpr float kUnlockedTextX = -22.0f;
}  // namespace

DataSelectButton::DataSelectButton(bf::Node* root, const bf::Node* glyph, MenuParts& parts) : ROOT(root) {
  BF_DATA = std::make_unique<BitmapFont>(root->Find("Label/FACE/BF_DATA"), glyph, BitmapFont::FONT_8X9);
  BF_DATA->WIDE_KANA = parts.WideKana();
  HERO_DOLL = std::make_unique<HeroDoll>(root->Find("Label/FACE/DOLL_BOX/HeroDoll"));
  parts.WireButton(root, MenuParts::Look::STONE, [this] { BtnAction(); });
}

std::unique_ptr<DataSelectButton> DataSelectButton::Build(bf::Node* parent, const bf::Node* glyph,
                                                          MenuParts& parts) {
  bf::Node* root = parent->CreateChild("BTN_DATA_SELECT");
  bf::ImageComponent& img = root->AddImage(bf::Resources::GetPicture(UiKit::BUTTON_PATH, UiKit::BUTTON_STONE));
  UiKit::ApplySlice(img, UiKit::BUTTON_SLICE);
  img.size = SIZE;
  root->AddTouch();
  // The face's content sinks with the face while pressed (see MenuParts).
  bf::Node* face = root->CreateChild("Label")->CreateChild("FACE");
  face->position = {0, 1};
  // The doll stands on the button's lip, inside its outline (a tall hat or a raised sword ends
  // at the button's edge); the slot's line right of it.
  bf::Node* box = MenuParts::ClipBox(face, "DOLL_BOX", kDollBoxCentre, kDollBoxSize);
  bf::Node* doll = HeroDoll::Build(box, "HeroDoll")->GetNode();
  doll->position = kDollPos - kDollBoxCentre;
  face->CreateChild("BF_DATA")->position = {kTextX, 0};
  return std::make_unique<DataSelectButton>(root, glyph, parts);
}

void DataSelectButton::InitDataSelectButton(int32_t index, bool newFlg, bool adFlg) {
  Global& g = Global::Instance();
  const bool eng = g.IsEnglish();
  mIndex = index;
  mNewFlg = newFlg;
  mAdFlg = adFlg;
  bf::Node* line = BF_DATA->mTextObject;
  if (newFlg) {
    std::string text;
    if (adFlg)
      text = eng ? "せ WATCH ADS FOR MORE SLOTS" : "せ ｺｳｺｸ ｦ ﾐﾃ ﾃﾞｰﾀ ｦ ﾌﾔｽ";
    else
      text = eng ? "         NEW GAME" : "          ﾆｭｰｹﾞｰﾑ";
    if (line) line->position.x = kNewTextX;
    BF_DATA->SetColor(adFlg ? kAdText : kNewText);
    BF_DATA->InitString(text, BitmapFont::LEFT);
    // The offer has no leading blanks: it is centred on the button by its width.
    if (adFlg && line) line->position.x = -std::round(BF_DATA->Width() * 0.5f);
    HERO_DOLL->GetNode()->SetActive(false);
  } else {
    const RecordSaveData& record = g.GetRecordSD();
    const JobParamData& job = JobParamMaster::GetParam(record.GetJob(index));
    std::string text = index == g.GetSystemSD().mCurrentSaveIndex ? "> " : "  ";
    text += "Lv" + std::to_string(record.GetLevel(index)) + " " + job.GetName(eng);
    if (record.GetJobChangeNum(index) > 0) text += eng ? " (MIX)" : " (ﾐｯｸｽ)";
    if (line) line->position.x = kTextX;
    BF_DATA->SetColor(kSavedText);
    BF_DATA->InitString(text, BitmapFont::LEFT);
    // A long job name with the mix mark (and a high level) has no room for the wide kana:
    // that one line keeps the narrow ones rather than running off the button.
    if (BF_DATA->WIDE_KANA && kTextX + LineEnd() > SIZE.x * 0.5f - kLineMargin) {
      BF_DATA->WIDE_KANA = false;
      BF_DATA->InitString(text, BitmapFont::LEFT);
      BF_DATA->WIDE_KANA = true;
    }
    HERO_DOLL->GetNode()->SetActive(true);
    HERO_DOLL->InitHeroDoll(job, WeaponParamMaster::GetParam(record.GetWeapon(index)),
                            ShieldParamMaster::GetParam(record.GetShield(index)));
    HERO_DOLL->SetSilhouetteFlg(false);
    HERO_DOLL->SetHeroDollState(HeroDoll::STATE::STAND);
  }
  if (ROOT) ROOT->SetActive(true);
}

float DataSelectButton::LineEnd() const {
  float end = 0.0f;
  for (const bf::Node* g : BF_DATA->mImageList)
    if (g->active && g->image) end = std::max(end, g->position.x + g->image->size.x * 0.5f);
  return end;
}

void DataSelectButton::BtnAction() {
  Play(SoundId::SE_OK);
  if (mNewFlg && mAdFlg) {
    VideoAdManager& ads = VideoAdManager::Instance();
    // Without a loaded video the press ends here with the refusal sound, and the flags stay as
    // they are, so the player can press again later.
    if (!ads.IsRewardLoaded()) {
      Play(SoundId::SE_NG);
      return;
    }
    // The callback holds a weak pointer because a shared one would keep the flag alive by itself
    // and expired() could never become true. The test has to come before any use of this.
    std::weak_ptr<bool> alive = mAlive;
    ads.ShowReward([this, alive](bool showComplete) {
      if (alive.expired()) return;
      AdCallback(showComplete);
    });
    return;
  }
  if (!mNewFlg) {
    if (TITLE_SCENE_MANAGER) TITLE_SCENE_MANAGER->SelectData(mIndex);
    return;
  }
  // An empty slot: a fresh record there, and the job choice starts its game.
  Global::Instance().LoadPlayerSD(mIndex);
  if (JOB_SELECT_BOARD) JOB_SELECT_BOARD->OpenJobSelectBoard();
}

void DataSelectButton::AdCallback(bool showComplete) {
  // A video that was not completed leaves the allowance and the offer unchanged.
  if (!showComplete) return;
  Play(SoundId::JINGLE_LEVELUP);
  Global& g = Global::Instance();
  SystemSaveData& system = g.GetSystemSD();
  // Raised before QueueSystemSD, so the new allowance is in place when the save is asked for.
  system.mMaxSaveNum += 1;
  g.QueueSystemSD();
  const bool eng = g.IsEnglish();
  if (BF_DATA->mTextObject) BF_DATA->mTextObject->position.x = kUnlockedTextX;
  BF_DATA->SetColor(kNewText);
  BF_DATA->InitString(eng ? "  NEW DATA" : "  ﾆｭｰｹﾞｰﾑ", BitmapFont::LEFT);
  // mNewFlg stays true, so the next press skips the video branch and loads a fresh record at
  // mIndex.
  mAdFlg = false;
  bf::Log::Line("title: slot " + std::to_string(mIndex) + " unlocked by a rewarded video; " +
                std::to_string(system.mMaxSaveNum) + " slots");
}
