// A bare Qt window of the main menu's size: what start-up costs without the program.
//   startup_window [--text]   with --text the window shows one line of text, so it also pays for
//                             the fonts, as any window with words does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(500, 300);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Group Stage"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
