// The program entry: one running instance per user. A later start hands its scheme to the
// running one and ends; the first starts the main window and opens its scheme exactly as a
// hand-off would.
#include "core/app/Settings.h"
#include "gui/app/GuiHost.h"
#include "gui/app/Localization.h"
#include "gui/app/MainWindow.h"
#include "gui/app/ProgramIcon.h"
#include "gui/app/SingleInstance.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>

namespace {

void ShowEntryError(const QString &text)
{
    QMessageBox::critical(nullptr, QString::fromUtf8(velmora::kAppTitle), text);
}

QPixmap SplashPicture()
{
    QPixmap picture(360, 120);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Liberation Sans"), 28, QFont::Bold);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 10, 0, -40), Qt::AlignCenter,
        QString::fromUtf8(velmora::kAppTitle));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    painter.drawText(picture.rect().adjusted(0, 60, 0, -10), Qt::AlignCenter,
        QCoreApplication::translate("Program", "Расчет однолинейных схем электроснабжения"));
    return picture;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // The entry's message boxes and the splash window come before the main window.
    QApplication::setWindowIcon(velmora::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    // The language is the settings file's, read ahead of the rest: the menus are built in it.
    const velmora::ProgramFiles files = velmora::ProgramFiles::ForThisProgram();
    const velmora::Localization language(
        velmora::SettingsLanguage(files.SettingsFile().toStdString()));

    QString path;
    if (argc > 1) {
        path = QString::fromLocal8Bit(argv[1]);
        if (!QFileInfo::exists(path)) {
            ShowEntryError(QCoreApplication::translate("Program", "Схема %1 не найдена").arg(path));
            return 0;
        }
        // The main window makes the program's folder current before the scheme opens.
        path = velmora::SingleInstance::AbsoluteSchemePath(path);
    }

    velmora::SingleInstance instance;
    switch (instance.ClaimOrHandOff(path)) {
    case velmora::SingleInstance::Start::Running:
        break;
    case velmora::SingleInstance::Start::HandedOver:
        return 0;
    case velmora::SingleInstance::Start::Failed:
        if (!path.isEmpty())
            ShowEntryError(velmora::MessageBoxText(QCoreApplication::translate(
                "Program", "Главная форма не найдена.\r\nСхему %1 не удалось загрузить")
                                                       .arg(path)
                                                       .toStdString()));
        return 0;
    }

    QSplashScreen splash(SplashPicture());
    splash.show();
    QApplication::processEvents();

    velmora::MainWindow form(files);
    QObject::connect(&instance, &velmora::SingleInstance::activationRequested, &form, [&form] {
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        form.show();
        form.raise();
        form.activateWindow();
    });
    QObject::connect(&instance, &velmora::SingleInstance::pathReceived, &form,
        &velmora::MainWindow::OpenHandedOver);
    form.show();
    splash.finish(&form);

    // What a crash or a kill left comes first: a scheme named on the command line that was
    // recovered is then found open already.
    form.OfferRecovery();
    form.OpenHandedOver(path);
    // Schemes handed over while the window was being built are opened now, after this one.
    instance.StartDelivery();
    return QApplication::exec();
}
