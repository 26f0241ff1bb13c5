#include "platform/Interaction.h"

#include "platform/FileTypes.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {
std::unique_ptr<Interaction>& current()
{
    static std::unique_ptr<Interaction> instance = std::make_unique<DesktopInteraction>();
    return instance;
}

// Menus, tool tips and splash screens come and go by themselves: a dialog
// over one of them would lose its parent at the next click. Their window
// types all share the bits of Qt::Window, so the type itself is compared.
bool canCarryDialogs(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible() || qobject_cast<const QMessageBox*>(window))
        return false;
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// The window a page-setup or print dialog stood over, which has asked for the
// focus back: until the window manager gives it, no window is active, and a
// dialog that follows at once (the print dialog after the page setup) would
// otherwise stand over the main window and bring that forward.
QPointer<QWidget>& returningWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// Runs a printing dialog modally over the window that asked for it, and
// gives that window the focus back afterwards: left to itself, the window
// manager may hand the focus to another of our windows and raise it over
// the one the person was working in.
bool runOverDialogParent(QDialog& dialog)
{
    QWidget* asking = dialog.parentWidget();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (asking && canCarryDialogs(asking)) {
        asking->raise();
        asking->activateWindow();
        returningWindow() = asking;
    }
    return accepted;
}

// Ends a wait as soon as a window that can carry a dialog shows.
class ShownWindowWatch : public QObject {
public:
    explicit ShownWindowWatch(QEventLoop& loop)
        : loop_(loop)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && canCarryDialogs(static_cast<QWidget*>(watched)))
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};
} // namespace

QWidget* dialogParent()
{
    if (QWidget* active = QApplication::activeWindow(); canCarryDialogs(active))
        return active;
    if (QWidget* returning = returningWindow(); canCarryDialogs(returning))
        return returning;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (canCarryDialogs(window))
            return window;
    return nullptr;
}

QWidget* messageParent(int waitMilliseconds)
{
    if (QWidget* parent = dialogParent())
        return parent;
    // The event loop runs on while we wait (the main window's timer among
    // it) and sleeps until something happens.
    QEventLoop loop;
    ShownWindowWatch watch(loop);
    QTimer::singleShot(waitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return dialogParent();
}

std::unique_ptr<QPrinter> newPrinter(const PageSetup* setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(setup ? setup->layout : defaultPageLayout());
    return printer;
}

bool saveChosenFile(const QString& path, const QByteArray& bytes)
{
    return saveChosenPieces(path, [&bytes](const auto& put) { put(bytes); });
}

bool saveChosenPieces(const QString& path, const BytePieces& produce)
{
    QString why;
    if (savePieces(path, produce, &why))
        return true;
    const QFileInfo file(path);
    showMessage(QStringLiteral("Quillbook could not save \"%1\" in %2: %3.")
                    .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), why));
    return false;
}

Interaction& interaction()
{
    return *current();
}

std::unique_ptr<Interaction> setInteraction(std::unique_ptr<Interaction> replacement)
{
    std::unique_ptr<Interaction> previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}

void DesktopInteraction::showMessage(const QString& text)
{
    QMessageBox box(messageParent());
    // Messages carry file names and other texts of the person's own.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool DesktopInteraction::askQuitAnyway(const QString& text)
{
    QMessageBox box(messageParent());
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* quit = box.addButton(QStringLiteral("Quit Anyway"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("Stay"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == quit;
}

void DesktopInteraction::beep()
{
    QApplication::beep();
}

QString DesktopInteraction::chooseFileToOpen(const OpenDialogRequest& request)
{
    return QFileDialog::getOpenFileName(dialogParent(), request.title, QString(),
                                        FileTypes::dialogFilter(request.fileType));
}

QString DesktopInteraction::chooseFileToSave(const SaveDialogRequest& request)
{
    QFileDialog dialog(dialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Save"));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    dialog.selectFile(request.suggestedName);
    dialog.setNameFilter(FileTypes::dialogFilter(request.fileType));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool DesktopInteraction::runPageSetup(PageSetup& setup)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup.layout);
    QPageSetupDialog dialog(&printer, dialogParent());
    if (!runOverDialogParent(dialog))
        return false;
    setup.layout = printer.pageLayout();
    return true;
}

std::unique_ptr<QPrinter> DesktopInteraction::runPrintDialog(const PageSetup* setup)
{
    std::unique_ptr<QPrinter> printer = newPrinter(setup);
    QPrintDialog dialog(printer.get(), dialogParent());
    if (!runOverDialogParent(dialog))
        return nullptr;
    return printer;
}

std::unique_ptr<QPrinter> DesktopInteraction::runPrintToPdfDialog(const PageSetup* setup, const QString& suggestedName)
{
    std::unique_ptr<QPrinter> printer = newPrinter(setup);
    // A PDF output file makes the dialog open on its "Print to File (PDF)" destination.
    printer->setOutputFormat(QPrinter::PdfFormat);
    QString file = suggestedName;
    if (QFileInfo(file).isRelative())
        file = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(file);
    printer->setOutputFileName(file);
    QPrintDialog dialog(printer.get(), dialogParent());
    if (!runOverDialogParent(dialog))
        return nullptr;
    return printer;
}

void DesktopInteraction::showModal(QWidget& window)
{
    QPointer<QWidget> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    // The window may be hidden, closed or destroyed; any of them ends the wait.
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (guard && guard->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

bool DesktopInteraction::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopInteraction::exitApplication(int code)
{
    // Ends the loops that run now; a main loop that has not started yet
    // (the open event comes before it) ends at its first turn.
    QCoreApplication::exit(code);
    QMetaObject::invokeMethod(qApp, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

} // namespace platform
