/*
 * Tests the game options screen, whose lists and check box write the game's settings to the store
 * as soon as the user picks a value. open() builds the screen on the shared test context and waits
 * until it is exposed, because the screen saves settings while it opens; stored() reads one
 * setting back with a marker for absence. The tests cover the first opening, each list stepped
 * through by keyboard, typed text that is not saved, stored values that lie outside the lists, and
 * the command line that gameCommand later builds from these settings.
 */
#include "support/screentest.h"

#include "core/game/gamecommand.h"
#include "gui/game/gameoptionsscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class GameOptionsScreenTest : public ScreenTest
{
protected:
    std::unique_ptr<GameOptionsScreen> open()
    {
        auto screen = std::make_unique<GameOptionsScreen>(*context);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }

    QString stored(const Setting &setting) const
    {
        // The marker keeps an absent key apart from one stored as an empty string.
        return store().get(QString(setting.section), QString(setting.key), u"(absent)"_s);
    }
};

TEST_F(GameOptionsScreenTest, FirstOpeningShowsTheDefaultsAndSavesThePositionsAgain)
{
    auto screen = open();
    // Each list on a first opening, with no stored values, shows its default.
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo1")->currentText(), u"BROADCAST"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo2")->currentText(), u"640x480x16"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo3")->currentText(), u"Low"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo5")->currentText(), u"Amateur"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo6")->currentText(), u"2"_s);
    EXPECT_FALSE(control<QCheckBox>(screen.get(), "Check1")->isChecked());
    // Five camera entries, so three steps down from the first reach index 3, as the next test
    // saves.
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo1")->count(), 5);

    // Selecting a stored position is a choice; showing a stored text is not.
    EXPECT_EQ(stored(Settings::Camera), u"0"_s);
    EXPECT_EQ(stored(Settings::Detail), u"0"_s);
    EXPECT_EQ(stored(Settings::DifficultyLevel), u"0"_s);
    EXPECT_EQ(stored(Settings::Resolution), u"(absent)"_s);
    EXPECT_EQ(stored(Settings::HalfLength), u"(absent)"_s);
    EXPECT_EQ(stored(Settings::Windowed), u"(absent)"_s);

    // Cut to the menu's outline, whose region file it writes when it is missing.
    EXPECT_TRUE(QFile::exists(appPath() + u"/FormShapefr.shp"_s));
    // The mask leaves out the top-left corner, so the window is cut to a shape rather than a full
    // rectangle.
    EXPECT_FALSE(screen->mask().isEmpty());
    EXPECT_FALSE(screen->mask().contains(QPoint(0, 0)));
}

TEST_F(GameOptionsScreenTest, EveryChoiceIsSavedAtOnceAndTypedTextIsNot)
{
    auto screen = open();
    // Each row takes one step down and checks the immediate save, then takes the rest of its
    // steps; Resolution and half length are saved as item text, the other lists as their index.
    const struct
    {
        const char *list;
        int presses;
        Setting setting;
        QString afterOne; // saved after the first step down
        QString saved;    // and after the last
    } choices[] = {
        {"Combo1", 3, Settings::Camera, u"1"_s, u"3"_s}, // TELEVISION
        {"Combo2", 9, Settings::Resolution, u"640x480x32"_s, u"1600x1200x32"_s},
        {"Combo3", 2, Settings::Detail, u"1"_s, u"2"_s}, // High
        {"Combo5", 1, Settings::DifficultyLevel, u"1"_s, u"1"_s},  // Semi-Pro
        {"Combo6", 5, Settings::HalfLength, u"4"_s, u"45"_s},
    };
    for (const auto &choice : choices) {
        auto *list = control<QComboBox>(screen.get(), choice.list);
        QTest::keyClick(list, Qt::Key_Down);
        // The save follows the key press itself, with no confirming step.
        EXPECT_EQ(stored(choice.setting), choice.afterOne) << choice.list;
        for (int i = 1; i < choice.presses; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(stored(choice.setting), choice.saved) << choice.list;
    }
    auto *windowed = control<QCheckBox>(screen.get(), "Check1");
    // Each click saves the new state, 1 for checked and 0 for unchecked.
    QTest::mouseClick(windowed, Qt::LeftButton);
    EXPECT_EQ(stored(Settings::Windowed), u"1"_s);
    QTest::mouseClick(windowed, Qt::LeftButton);
    EXPECT_EQ(stored(Settings::Windowed), u"0"_s);

    // The resolution list is editable; its text is replaced and confirmed with Return.
    QLineEdit *resolutionText = control<QComboBox>(screen.get(), "Combo2")->lineEdit();
    resolutionText->selectAll();
    QTest::keyClicks(resolutionText, u"1920x1080x32"_s);
    QTest::keyClick(resolutionText, Qt::Key_Return);
    // The value from the last list choice remains: Return did not store the typed text.
    EXPECT_EQ(stored(Settings::Resolution), u"1600x1200x32"_s);

    // The launcher's next command line follows.
    const QString line = gameCommand(u"C:"_s, MatchSetup{}, GameOptions::read(store())).text();
    // Windowed was toggled back to 0 above.
    EXPECT_TRUE(line.contains(u" skip_fe=1 windowed=0 "_s)) << line.toStdString();
    // The stored camera index 3 appears as CAMERA=7, so gameCommand maps the stored index to a
    // game value rather than passing it through.
    EXPECT_TRUE(line.contains(u" OPTIONS/HALF_LENGTH=45 OPTIONS/CAMERA=7 "_s)) << line.toStdString();
    // Detail index 2 reaches the command line unchanged as RENDER_QUALITY.
    EXPECT_TRUE(line.contains(u" RESOLUTION=1600x1200x32 RENDER_QUALITY=2 "_s)) << line.toStdString();
}

TEST_F(GameOptionsScreenTest, StoredValuesOutsideTheListsAreShownAndKept)
{
    SettingsStore settings = store();
    settings.save(Settings::Camera, u"7"_s);
    settings.save(Settings::Detail, u"02"_s);
    settings.save(Settings::DifficultyLevel, u"Hard"_s);
    settings.save(Settings::Resolution, u"1920x1080x32"_s);
    settings.save(Settings::HalfLength, u"90"_s);
    settings.save(Settings::Windowed, u"1"_s);
    auto screen = open();

    auto *camera = control<QComboBox>(screen.get(), "Combo1");
    // No entry matches 7, so the list shows no selection rather than a wrong one.
    EXPECT_EQ(camera->currentIndex(), -1);
    EXPECT_EQ(camera->currentText(), QString());
    EXPECT_EQ(stored(Settings::Camera), u"7"_s); // nothing saved until the user chooses
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo3")->currentText(), u"High"_s);
    // 02 matches the High entry and is rewritten as 2 on opening, unlike the unmatched camera
    // value, which stays as it was.
    EXPECT_EQ(stored(Settings::Detail), u"2"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo5")->currentIndex(), -1);
    // A difficulty that is not a number leaves the list unselected, and the stored text is kept.
    EXPECT_EQ(stored(Settings::DifficultyLevel), u"Hard"_s);
    // The editable lists show text outside their items as it is and do not rewrite it.
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo2")->currentText(), u"1920x1080x32"_s);
    EXPECT_EQ(control<QComboBox>(screen.get(), "Combo6")->currentText(), u"90"_s);
    EXPECT_EQ(stored(Settings::Resolution), u"1920x1080x32"_s);
    EXPECT_EQ(stored(Settings::HalfLength), u"90"_s);
    EXPECT_TRUE(control<QCheckBox>(screen.get(), "Check1")->isChecked());
    EXPECT_EQ(stored(Settings::Windowed), u"1"_s);

    // From no selection, one step down lands on the first entry, and only then is a value saved.
    QTest::keyClick(camera, Qt::Key_Down);
    EXPECT_EQ(camera->currentText(), u"BROADCAST"_s);
    EXPECT_EQ(stored(Settings::Camera), u"0"_s);
}

} // namespace
} // namespace trophalia::test
