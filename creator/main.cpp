#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tessarin - creator"));
    window.setWindowTitle(QStringLiteral("Tessarin - creator"));
    window.resize(400, 200);
    window.show();
    return app.exec();
}
