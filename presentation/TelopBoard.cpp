/*
 * Keeps one caption index that runs from 0, the hidden state, to 16. A tap moves it on by one
 * through SetTelopText, which sets text and visibility together, and starts a white flash that
 * Update fades out.
 */
#include "presentation/TelopBoard.h"

#include <string>

#include "engine/Resources.h"
#include "presentation/UiKit.h"
#include "save/Global.h"

namespace {

constexpr int32_t kTelopNum = 16;
constexpr float kBoardY = 100.0f;
constexpr float kBoardWidth = 176.0f;
constexpr float kBoardHeight = 30.0f;

// The captions, index 1 to 16 ("\r\n" breaks the line).
const char* const kTelopTexts[kTelopNum] = {
    "ゲームの目的は\r\n地下１００階を目指し、魔王を倒すこと",
    "画面をタップで勇者が左右に移動\r\nタップ領域は左右に調整可能",
    "さらにメニューの位置も微調整可能\r\n片手プレイに優しい親切設計",
    "行く手を阻む豊富なモンスターたち\r\n体当たりのオートバトルは初心者にも簡単",
    "連打で一気に倒したり、後退して避けたり\r\n軽いアクション性も楽しめる",
    "レベルが上がればステ振りが可能\r\nどんな勇者に育てるかはあなた次第",
    "ＳＴＲ：ちから\r\n物理ダメージ量に影響",
    "ＶＩＴ：たいりょく\r\n最大ＨＰ、ダメージ軽減量に影響",
    "ＩＮＴ：かしこさ\r\n魔法ダメージ量に影響",
    "ＳＰＤ：すばやさ\r\n回避率、クリティカルヒット率に影響",
    "ＬＵＫ：うんのよさ\r\nコイン獲得量、ペット獲得率に影響",
    "ショップではコインを使ってお買い物\r\n装備は消耗品なので定期的買い替えも必要",
    "10階層毎に登場するボスは少し手強い\r\n勝てない相手なら引き返してレベル上げ",
    "ねばってみるのもありだけど\r\nボスはジリジリ迫ってくるので要注意",
    "死んでもレベルはそのままだけど\r\n装備とコインは没収されちゃう世知辛さ",
    "進んで戻ってレベルを上げて\r\n目指せ地下１００階の魔王討伐！！",
};

}  // namespace

TelopBoard::TelopBoard(bf::Node* parent) : bf::Behaviour(parent->CreateChild("TELOP_BOARD")) {
  bf::Node* root = GetNode();
  root->position = {0, kBoardY};
  IMG_BOARD = root->CreateChild("IMG_BOARD");
  bf::ImageComponent& frame = IMG_BOARD->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_MESSAGE));
  UiKit::ApplySlice(frame, UiKit::FRAME_SLICE);
  frame.size = {kBoardWidth, kBoardHeight};
  // A tap on the board shows the next caption.
  bf::TouchTarget& touch = IMG_BOARD->AddTouch();
  // The handler captures this, so it is valid only as long as the board lives.
  touch.onClick = [this](const bf::TouchEventData&) { TapAction(); };

  TXT_TELOP = IMG_BOARD->CreateChild("TXT_TELOP");
  TXT_TELOP->AddText("").align = bf::TextAlign::Center;
  IMG_FLASH_PANEL = IMG_BOARD->CreateChild("IMG_FLASH_PANEL");
  bf::ImageComponent& flash = IMG_FLASH_PANEL->AddImage();
  // Comes to 172 by 26, which leaves a rim of 2 units of the frame free on each side.
  flash.size = {kBoardWidth - 4.0f, kBoardHeight - 4.0f};
  flash.color = bf::Color{1, 1, 1, 0};
  // Has to come after TXT_TELOP is made, because it writes that node's text; the board starts
  // hidden.
  SetTelopText(0);
}

void TelopBoard::TapAction() {
  SetTelopText(mTelopIndex + 1);
  // No flash when the tap has wrapped round to the hidden state.
  if (mTelopIndex > 0) mFlashCount = FLASH_TIME;
}

void TelopBoard::SetTelopText(int32_t index) {
  // After the last caption, 16 + 1 = 17 goes back to 0.
  if (index > kTelopNum) index = 0;
  mTelopIndex = index;
  // Set on the root node, whose children are the frame, text and flash panel.
  GetNode()->alpha = index == 0 ? 0.0f : 1.0f;
  std::string text;
  // Caption 1 is entry 0 of the table, hence index - 1 below; the check keeps that access inside
  // the array.
  if (index >= 1 && index <= kTelopNum)
    text = Global::Instance().IsEnglish() ? "ENGLISH TEXT " + std::to_string(index) : kTelopTexts[index - 1];
  TXT_TELOP->text->text = text;
}

void TelopBoard::Update(float deltaTime) {
  if (mFlashCount > 0) {
    mFlashCount -= deltaTime;
    if (mFlashCount < 0) mFlashCount = 0;
    // FLASH_TIME of 0.5 times 2 starts the fade near alpha 1, and the clamp above ends it at
    // exactly 0.
    IMG_FLASH_PANEL->image->color.a = 2.0f * mFlashCount;
  }
}
