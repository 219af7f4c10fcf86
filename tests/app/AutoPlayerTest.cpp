// The automatic player plays through what a long run meets: the review question over the record
// page, the ending with its RETURN TO GAME, and a screen it cannot leave, which ends the run as
// stuck instead of reporting it as played.
#include <gtest/gtest.h>

#include "../menus/MenuSceneFixture.h"
#include "app/Run.h"
#include "autoplay/AutoPlayer.h"
#include "menus/EndingWindow.h"
#include "menus/HelpWindow.h"
#include "menus/ReviewBoard.h"

namespace {

class AutoPlayerRun : public menutest::MenuScene {
 protected:
  // The automatic player's frames, as the command line's run makes them.
  void Play(AutoPlayer& player, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds * 60); ++i) {
      player.Step(engine);
      runner.Step();
      if (player.Sample(runner.Now())) return;
    }
  }
  int32_t Floor() { return Global::Instance().GetPlayerSD()->mCurrentFloor; }
};

TEST_F(AutoPlayerRun, AnswersTheReviewQuestionAndPlaysOn) {
  StartRun();
  engine.drawEveryFrame = false;
  AutoPlayer player(runner);
  player.Begin();
  // What the way down from the boss of B10F opens.
  Menus().HELP_WINDOW->OpenRecordDataHelp();
  Scene().mReviewBoard.OpenReviewBoard();
  Play(player, 3);
  EXPECT_FALSE(Scene().mReviewBoard.IsOpenReviewBoard());
  EXPECT_TRUE(Global::Instance().GetSystemSD().mReviewRequestFlg) << "answered, not put off";
  Play(player, 60);
  EXPECT_FALSE(Menus().HELP_WINDOW->IsOpenHelpWindow());
  EXPECT_GT(Floor(), 0) << "the hero went on down";
  const AutoPlayer::Report& report = player.Finish();
  EXPECT_EQ(report.reviewAnswers, 1);
  EXPECT_FALSE(report.stuck);
}

TEST_F(AutoPlayerRun, ReturnsToTheGameWhenTheEndingHasRun) {
  StartRun();
  engine.drawEveryFrame = false;
  AutoPlayer player(runner);
  player.Begin();
  Scene().mGameState.PlayEnding();
  // The lead-in (4 s), the cover (1 s) and the page (118 s), then the way back.
  Play(player, 4 + 1 + EndingWindow::BGM_TIME + 5);
  EXPECT_FALSE(Scene().mEndingWindow.IsOpenEndingWindow());
  EXPECT_NE(Scene().mGameState.GetState(), GameStateManager::ENDING_MAIN);
  Play(player, 60);
  EXPECT_GT(Floor(), 0) << "the hero went on down";
  const AutoPlayer::Report& report = player.Finish();
  EXPECT_EQ(report.endings, 1);
  EXPECT_FALSE(report.stuck);
}

TEST_F(AutoPlayerRun, AScreenItCannotLeaveEndsTheRunWithCodeThreeNamingIt) {
  // The automatic player plays the main scene only: on the title nothing it follows moves.
  RegisterGameScenes(engine);
  engine.LoadScene("TitleScene");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = RunAutoplay(engine, device, 8);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 3);
  EXPECT_NE(out.find("\"stuck\":true,\"stuckAt\":300"), std::string::npos) << out;
  EXPECT_NE(err.find("autoplay stuck at 300"), std::string::npos) << err;
  EXPECT_NE(err.find("TitleScene"), std::string::npos) << err;
}

}  // namespace
