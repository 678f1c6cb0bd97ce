#pragma once

#include "gui/shell/windowrequests.h"
#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace trophalia {

struct ScreenContext;

// The help and credits viewer (Form26): one text of help\ under a heading, in the main menu's
// outline and picture. The caller asks for a topic and a heading; the viewer reads them when it is
// first shown. Shown again while open, it is only brought forward, with the text it has.
class HelpViewer : public ShapedWindow, public TakesRequest<HelpRequest>
{
    Q_OBJECT

public:
    explicit HelpViewer(ScreenContext &context, QWidget *parent = nullptr);

    void take(const HelpRequest &request) override { request_ = request; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ScreenContext &context_;
    std::optional<HelpRequest> request_;
    bool filled_ = false;
    WindowShape shape_;
    QLabel *heading_ = nullptr;          // Label1
    QPlainTextEdit *textBox_ = nullptr;  // Text1
};

} // namespace trophalia
