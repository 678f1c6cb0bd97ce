#pragma once

#include "gui/widgets/clstransform.h"
#include "gui/widgets/shapedwindow.h"

#include <QString>

class QLabel;
class QPlainTextEdit;

namespace trophalia {

struct ScreenContext;

// The help and credits viewer (Form26): one text of help\ under a heading, in the main menu's
// outline and picture. The caller hands over the topic (`text`, the file name without ".txt") and
// the heading (`title`); the viewer reads them when it is first shown. Shown again while open, it
// is only brought forward, with the text it has.
class HelpViewer : public ShapedWindow
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_)
    Q_PROPERTY(QString title MEMBER title_)

public:
    explicit HelpViewer(ScreenContext &context, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ScreenContext &context_;
    QString text_;
    QString title_;
    bool filled_ = false;
    clsTransForm shape_;
    QLabel *heading_ = nullptr;          // Label1
    QPlainTextEdit *textBox_ = nullptr;  // Text1
};

} // namespace trophalia
