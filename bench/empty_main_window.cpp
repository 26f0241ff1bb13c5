// The yardstick of bench/startup.sh: an empty Qt main window, built like
// Quillbook and started the same way, shown as soon as the event loop runs.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty main window"));
    window.resize(746, 490);
    window.show();
    return application.exec();
}
