#pragma once

// What the tests of the result screens share: the controls of the windows the navigator has
// open, found by their objectName, and a user's clicks, choices and typing on them.
#include "support/screentest.h"
#include "support/standins.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace trophalia::test {

class ResultWindowsTest : public ScreenTest
{
protected:
    // The control of the open window `name`; nothing when the window is not open or has no such
    // control.
    template <typename T = QWidget>
    T *control(WindowName name, const QString &objectName) const
    {
        QWidget *open = navigator.window(name);
        return open ? open->findChild<T *>(objectName) : nullptr;
    }
    // Score box `n` (Text1, Text2 ...).
    QLineEdit *box(WindowName name, int n) const
    {
        return control<QLineEdit>(name, QStringLiteral("Text") + QString::number(n));
    }
    QString label(WindowName name, const QString &objectName) const
    {
        const QLabel *found = control<QLabel>(name, objectName);
        return found ? found->text() : QStringLiteral("<no such label>");
    }
    void click(WindowName name, const QString &objectName)
    {
        QWidget *target = control(name, objectName);
        ASSERT_NE(target, nullptr) << objectName.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    // Picks `stage` in the window's stage list, as a user does.
    void choose(WindowName name, const QString &stage)
    {
        auto *combo = control<QComboBox>(name, QStringLiteral("Combo1"));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(stage);
        ASSERT_GE(index, 0) << stage.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // Types `keys` into box `n` of the window, as a user does.
    void type(WindowName name, int n, const QString &keys)
    {
        QLineEdit *target = box(name, n);
        ASSERT_NE(target, nullptr) << "Text" << n;
        QTest::keyClicks(target, keys);
    }
    // A stage-state key of the settings, or "<absent>".
    QString key(const QString &section, const QString &name) const
    {
        return store().get(section, name, QStringLiteral("<absent>"));
    }
};

} // namespace trophalia::test
