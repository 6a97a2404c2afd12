/*
 * Walks through the cloud save and account deletion dialogs and checks that progress survives
 * failed steps. The helpers build on one another: openCloudSave opens the row, signIn goes on to
 * the sync dialog, and reachTheChoice fills the cloud and then leaves a different state on the
 * device. Progress lives in the game user, the cloud record and the local archives, while the Java
 * side's answers decide whether a step succeeds. A failed ASSERT ends only the helper it stands
 * in, which is why the tests call signIn, reachTheChoice and reachTheWord inside
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "settings/SettingsTest.h"

#include "desktop/Machine.h"
#include "desktop/java/JavaStandIn.h"
#include "settings/cloud/DeleteAccountLayer.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "settings/cloud/SelectProgressLayer.h"
#include "settings/cloud/SyncProgressLayer.h"

namespace {

/// The stand-in answers on the frame after each request, which is while the waiting dialog is still opening.
class CloudSaveTest : public SettingsTest {
protected:
    static void setProgress(int wins, int coins)
    {
        // Both calls add to what is there, so the difference is passed: from 30 wins to 2 it is
        // -28.
        gameUser()->addWinNum(kCardPatternDrawOne, wins - gameUser()->getWinLevelNum(), false);
        gameUser()->addGoldCoinsNum(coins - gameUser()->getGoldCoinsNum());
    }

    static std::pair<int, int> progress() { return {gameUser()->getWinLevelNum(), gameUser()->getGoldCoinsNum()}; }

    void openCloudSave()
    {
        openSettings();
        ASSERT_TRUE(chooseRow("Save_Title"));
    }

    /// Ends in the sync dialog.
    void signIn()
    {
        openCloudSave();
        ASSERT_TRUE(choose("Save_GoogleBtn"));
        ASSERT_TRUE(choose("Save_ContinueBtn"));
        ASSERT_TRUE(find<SyncProgressLayer>());
    }

    /// Leaves 30 wins and 500 coins in the cloud, 2 and 40 on the device, and the choice between them open.
    void reachTheChoice()
    {
        setProgress(30, 500);
        signIn();
        ASSERT_TRUE(choose("Save_GameSyncBtn"));
        ASSERT_TRUE(showsText("Save_SuccessDes")) << "an empty cloud is filled unasked";

        // Clears the device only; the record just uploaded stays, which gives the two copies to
        // choose between.
        DataSource::sharedDataSource()->deleteAccount();
        setProgress(2, 40);
        ASSERT_TRUE(choose("Save_ContinueBtn") && choose("Save_GameSyncBtn"));
        ASSERT_TRUE(find<SelectProgressLayer>());
        ASSERT_EQ(findAll<QVAlertLayer>().size(), 1u);
    }

    void chooseSide(bool cloud)
    {
        // Counts from the end, where the choice dialog has its buttons: the device's is the last
        // but one, the cloud's the last.
        const std::vector<MenuItem*> buttons = findAll<MenuItem>();
        tap(buttons[buttons.size() - (cloud ? 1 : 2)]);
        wait(1);
    }

    void reachTheWord()
    {
        openSettings();
        ASSERT_TRUE(chooseRow("Save_DeleteTitle") && choose("Save_DeleteBtn"));
        // The tap gives the box the focus, so that a later type reaches it.
        tap(find<EditBox>());
    }

    static bool hasArchive(const char* ending = "") { return files().exists(DataSource::getArchivePath() + ending); }

    /// Presses the button and holds the cloud's answer back until the waiting dialog has long been up.
    bool chooseAnsweredLate(std::string_view word)
    {
        // Answers are held before the press, since a free one would arrive a frame later. The
        // result of the press is returned only at the end, when the answer has been released and
        // handled, so a failed press does not leave later answers held.
        javaSide().setReportsHeld(true);
        const bool pressed = press(word);
        wait(1.5f);
        EXPECT_TRUE(find<SaveProgressLoadingLayer>()) << word;
        javaSide().setReportsHeld(false);
        wait(2.5f);
        return pressed;
    }
};

TEST_F(CloudSaveTest, TheChoiceShowsBothCopiesAndTheCloudsCanBeTaken)
{
    ASSERT_NO_FATAL_FAILURE(reachTheChoice());
    const std::vector<std::string> shown = texts();
    for (const char* figure : {"2", "40", "30", "500"})
        EXPECT_EQ(std::ranges::count(shown, figure), 1) << figure;

    chooseSide(true);
    ASSERT_TRUE(choose("Save_SureYesBtn"));
    EXPECT_EQ(progress(), std::pair(30, 500));
    ASSERT_TRUE(showsText("Save_SureSuccessBtn") && choose("Save_ContinueBtn"));
    EXPECT_FALSE(showsDialog());
}

TEST_F(CloudSaveTest, AnswersThatComeLongAfterTheRequestAreWaitedFor)
{
    setProgress(30, 500);
    openCloudSave();
    // The cloud's steps are answered late one after the other: the sign-in, the first upload, the
    // look at the record and the download.
    ASSERT_TRUE(chooseAnsweredLate("Save_GoogleBtn") && choose("Save_ContinueBtn"));
    ASSERT_TRUE(chooseAnsweredLate("Save_GameSyncBtn") && showsText("Save_SuccessDes"));

    DataSource::sharedDataSource()->deleteAccount();
    setProgress(2, 40);
    ASSERT_TRUE(choose("Save_ContinueBtn") && chooseAnsweredLate("Save_GameSyncBtn"));
    ASSERT_TRUE(find<SelectProgressLayer>());
    chooseSide(true);
    ASSERT_TRUE(chooseAnsweredLate("Save_SureYesBtn"));
    EXPECT_EQ(progress(), std::pair(30, 500));
    ASSERT_TRUE(showsText("Save_SureSuccessBtn") && choose("Save_ContinueBtn"));
    EXPECT_FALSE(showsDialog());
}

TEST_F(CloudSaveTest, KeepingTheDevicesProgressReplacesTheClouds)
{
    ASSERT_NO_FATAL_FAILURE(reachTheChoice());
    chooseSide(false);
    // Syncs once more after the upload before comparing; the cloud must now hold 40 in place of
    // 500.
    ASSERT_TRUE(choose("Save_SureYesBtn") && choose("Save_ContinueBtn") && choose("Save_GameSyncBtn"));
    EXPECT_EQ(progress(), std::pair(2, 40));
    EXPECT_EQ(gameUser()->getCloudGoldNum(), 40);
}

TEST_F(CloudSaveTest, AFailedDownloadOrUploadLosesNothing)
{
    ASSERT_NO_FATAL_FAILURE(reachTheChoice());
    for (const bool cloud : {true, false}) {
        java("isNetworkAvailable", "false");
        chooseSide(cloud);
        ASSERT_TRUE(choose("Save_SureYesBtn"));
        ASSERT_TRUE(showsText("Save_FailedDes"));

        java("isNetworkAvailable", "true");
        // Syncing again online brings the choice back, which the second pass needs to start from.
        ASSERT_TRUE(choose("Save_FailedBtn") && choose("Save_ContinueBtn") && choose("Save_GameSyncBtn"));
        EXPECT_EQ(progress(), std::pair(2, 40));
        EXPECT_EQ(gameUser()->getCloudGoldNum(), 500);
    }
}

TEST_F(CloudSaveTest, ASyncThatCannotReachOrFillTheCloudLosesNothing)
{
    setProgress(30, 500);
    ASSERT_NO_FATAL_FAILURE(signIn());
    java("isNetworkAvailable", "false");
    ASSERT_TRUE(choose("Save_GameSyncBtn") && showsText("Save_FailedDes"));
    goBack();
    EXPECT_FALSE(showsDialog());

    // Where the cloud's record belongs there is a folder: the snapshot finds no copy and the upload fails.
    java("isNetworkAvailable", "true");
    ASSERT_TRUE(Files::createFolders(desktop::cloudFolder(files().getWritablePath()) + "record.plist"));
    openCloudSave();
    // Drops the calls recorded so far, so that only this sync's upload is counted.
    takeCalls();
    ASSERT_TRUE(choose("Save_GameSyncBtn") && showsText("Save_FailedDes"));
    EXPECT_EQ(countCalls("SetCloudData"), 1);
    goBack();
    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(progress(), std::pair(30, 500));
}

TEST_F(CloudSaveTest, ASignInThatFailsOrIsCancelledLeavesTheGameUsable)
{
    openCloudSave();
    // Cancelling ends with no dialog at all, while a failure shows a message that has to be
    // closed.
    javaSide().setSignInOutcome(JavaStandIn::SignInOutcome::cancel);
    ASSERT_TRUE(choose("Save_GoogleBtn"));
    EXPECT_FALSE(showsDialog());

    openCloudSave();
    javaSide().setSignInOutcome(JavaStandIn::SignInOutcome::fail);
    ASSERT_TRUE(choose("Save_GoogleBtn"));
    ASSERT_TRUE(showsText("Save_FailedDes"));
    goBack();
    EXPECT_FALSE(showsDialog());
}

TEST_F(CloudSaveTest, SigningOutAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(choose("Save_SignOutGoogle"));
    // The first button only opens the question; the login lasts until that is confirmed.
    EXPECT_TRUE(QVFirebaseHelper::isLogin());
    ASSERT_TRUE(choose("Save_ContinueBtn"));
    EXPECT_FALSE(QVFirebaseHelper::isLogin());
    EXPECT_FALSE(showsDialog());
}

TEST_F(CloudSaveTest, TheTypedWordRemovesBothArchivesAndAsksForARestart)
{
    setProgress(30, 500);
    // Saving twice leaves the .bk copy beside the archive, so the deletion has both to remove.
    ASSERT_TRUE(DataSource::saveDataSource() && DataSource::saveDataSource());
    ASSERT_TRUE(hasArchive() && hasArchive(".bk"));
    ASSERT_NO_FATAL_FAILURE(reachTheWord());
    // Counting starts before the deletion, and the reference goes on to show posts that come
    // later.
    const int& restarts = countPosts(kRestartAfterAccountDeleted);
    // The odd capitals show that the word counts regardless of case.
    type("dElete");
    ASSERT_TRUE(choose("Save_DeleteBtn"));

    EXPECT_FALSE(hasArchive() || hasArchive(".bk"));
    EXPECT_EQ(gameUser()->getWinLevelNum(), 0);
    EXPECT_EQ(restarts, 1);
}

TEST_F(CloudSaveTest, OnlyWhatTheBoxHoldsNowCounts)
{
    setProgress(30, 500);
    ASSERT_NO_FATAL_FAILURE(reachTheWord());
    EditBox* box = find<EditBox>();
    type("DELETE");
    // The right word is confirmed with return first, so a remembered match would let the near
    // misses below delete the progress.
    box->pressReturn();
    for (const char* text : {"", "DELET", "DELETE ", "DELETED"}) {
        box->setText(text);
        ASSERT_TRUE(choose("Save_DeleteBtn"));
        EXPECT_EQ(progress(), std::pair(30, 500)) << text;
    }
    goBack();
    EXPECT_FALSE(showsDialog());
}

TEST_F(CloudSaveTest, AFailedDeletionKeepsTheProgressAndFreesTheScreen)
{
    setProgress(30, 500);
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(reachTheWord());
    type("DELETE");
    ASSERT_TRUE(press("Save_DeleteBtn"));
    // The failure comes in place of the request, which would succeed here.
    opener_->stopAllActions();
    QVFirebaseHelper::getSaveProgressState(kSaveProgressFailed, {}, {}, {}, {});
    wait(2);

    EXPECT_FALSE(find<DeleteAccountLayer>());
    ASSERT_TRUE(showsText("Save_FailedDes"));
    goBack();
    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(progress(), std::pair(30, 500));
}

}  // namespace
