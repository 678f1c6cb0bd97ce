#pragma once

#include "gui/shell/windowrequests.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace trophalia {

class MoviePlayer;
class ShapeMarker;
struct ScreenContext;

// The match report (Form16): a played match from its report file in results\, with the names
// from the rosters. It is opened through openMatchReport, which closes a report on screen first,
// so each report window shows the match of its request for its whole life; it stays above the
// other windows.
class MatchReportScreen : public QWidget, public TakesRequest<MatchReportRequest>
{
    Q_OBJECT

public:
    static const QColor kYellowCard;
    static const QColor kRedCard;

    explicit MatchReportScreen(ScreenContext &context, QWidget *parent = nullptr);

    // The card markers beside the home (Shape5) and away (Shape6) line-up lines, slots 0 to 10.
    const QList<ShapeMarker *> &homeMarkers() const { return homeMarkers_; }
    const QList<ShapeMarker *> &awayMarkers() const { return awayMarkers_; }

    // Read when the window is first shown.
    void take(const MatchReportRequest &request) override { request_ = request; }
    const std::optional<MatchReportRequest> &request() const { return request_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void load(const MatchReportRequest &match);

    ScreenContext &context_;
    std::optional<MatchReportRequest> request_;
    bool loaded_ = false;

    QLabel *homeName_ = nullptr;  // Label1
    QLabel *awayName_ = nullptr;  // Label2
    QLabel *homeFlag_ = nullptr;  // Image1
    QLabel *awayFlag_ = nullptr;  // Image2
    QLabel *homeGoals_ = nullptr; // Label5
    QLabel *awayGoals_ = nullptr; // Label6
    QLabel *homeLineup_ = nullptr; // Label3
    QLabel *awayLineup_ = nullptr; // Label4
    QList<ShapeMarker *> homeMarkers_; // Shape5
    QList<ShapeMarker *> awayMarkers_; // Shape6
    QWidget *homePanel_ = nullptr;     // Label3 with Shape5
    QWidget *awayPanel_ = nullptr;     // Label4 with Shape6
    QPlainTextEdit *summary_ = nullptr;       // Text3
    QLabel *referee_ = nullptr;               // Label9
    MoviePlayer *stadiumMovie_ = nullptr;     // flash1
    QPlainTextEdit *goals_ = nullptr;         // Text1
    QPlainTextEdit *substitutions_ = nullptr; // Text2
};

} // namespace trophalia
