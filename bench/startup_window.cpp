// A bare Qt window of the main menu's size: what start-up costs without the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(500, 300);
    window.show();
    return app.exec();
}
