#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tessarin - student"));
    window.setWindowTitle(QStringLiteral("Tessarin - student"));
    window.resize(400, 200);
    window.show();
    return app.exec();
}
