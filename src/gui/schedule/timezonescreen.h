#pragma once

#include "gui/widgets/messages.h"
#include "core/schedule/zonelist.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;

namespace trophalia {

struct ScreenContext;

// The time-zone converter (Form12): the user says where they live. It lists the machine's time
// zones twice, presets the tournament's zone (fixed) and the machine's own, and from the two
// computes the hour difference every kick-off display reads: it sets the context's hour
// difference, so open screens follow at once, and saves it as Options/timedif. It stays above
// other windows.
// Without any zone data it says so and ends the program.
class TimeZoneScreen : public QWidget
{
    Q_OBJECT

public:
    // `endProgram` ends the whole program (tests replace it).
    TimeZoneScreen(ScreenContext &context, ZoneSystem system, std::function<void()> endProgram,
                   QWidget *parent = nullptr);
    explicit TimeZoneScreen(ScreenContext &context, QWidget *parent = nullptr);

    // Combo1 index 0 (the tournament's zone) and index 1 (the user's).
    QComboBox *zoneList(int index) const { return combos_[static_cast<std::size_t>(index)]; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void selectZone(int slot, int listIndex);
    void recompute();

    ScreenContext &context_;
    ZoneSystem system_;
    std::function<void()> endProgram_;
    bool loaded_ = false;
    bool presetting_ = false;

    std::vector<ZoneRecord> zones_;
    std::array<ZoneRecord, 2> selected_;
    std::array<QComboBox *, 2> combos_{};
    QLabel *converted_ = nullptr; // Label1
    QLabel *current_ = nullptr;   // Label3
    FailureNotice settingsNotice_; // failed saves of the hour difference
};

} // namespace trophalia
