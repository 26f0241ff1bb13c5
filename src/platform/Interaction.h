#pragma once

#include "platform/PageSetup.h"
#include "platform/TextFile.h"

#include <QString>
#include <QUrl>

#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// The file types a dialog can filter by, by their names "all", "text", "txt".
struct OpenDialogRequest {
    QString title;
    QString fileType;
};

struct SaveDialogRequest {
    QString title;
    QString prompt;
    QString suggestedName;
    QString fileType;
};

// Every modal interaction and every way out of the program passes here:
// message boxes, open and save dialogs, page setup and print dialogs, modal
// windows, the beep, and handing a URL or a file to the system. The desktop
// implementation shows the real thing; tests install a scripted one.
class Interaction {
public:
    virtual ~Interaction() = default;

    virtual void showMessage(const QString& text) = 0;
    // Asks whether to quit although not everything could be saved: true to
    // quit anyway, false to stay.
    virtual bool askQuitAnyway(const QString& text) = 0;
    virtual void beep() = 0;
    // The chosen file's path, or empty when the user cancelled.
    virtual QString chooseFileToOpen(const OpenDialogRequest& request) = 0;
    virtual QString chooseFileToSave(const SaveDialogRequest& request) = 0;
    // Edits the page setup; true when the user confirmed.
    virtual bool runPageSetup(PageSetup& setup) = 0;
    // A printer to draw the pages on, or null when the user cancelled.
    virtual std::unique_ptr<QPrinter> runPrintDialog(const PageSetup* setup) = 0;
    // The same dialog with a PDF file chosen as the destination, under the
    // suggested name (in the documents folder when it names no folder).
    virtual std::unique_ptr<QPrinter> runPrintToPdfDialog(const PageSetup* setup, const QString& suggestedName) = 0;
    // Shows the window modally and returns once it has closed.
    virtual void showModal(QWidget& window) = 0;
    // Opens a web or mailto: address in the browser, or a file with its program.
    virtual bool openUrl(const QUrl& url) = 0;
    // Leaves the event loop: the program ends.
    virtual void exitApplication(int code) = 0;
};

Interaction& interaction();
// Installs another implementation and returns the one it replaces.
std::unique_ptr<Interaction> setInteraction(std::unique_ptr<Interaction> replacement);

// The real dialogs of the desktop.
class DesktopInteraction : public Interaction {
public:
    void showMessage(const QString& text) override;
    bool askQuitAnyway(const QString& text) override;
    void beep() override;
    QString chooseFileToOpen(const OpenDialogRequest& request) override;
    QString chooseFileToSave(const SaveDialogRequest& request) override;
    bool runPageSetup(PageSetup& setup) override;
    std::unique_ptr<QPrinter> runPrintDialog(const PageSetup* setup) override;
    std::unique_ptr<QPrinter> runPrintToPdfDialog(const PageSetup* setup, const QString& suggestedName) override;
    void showModal(QWidget& window) override;
    bool openUrl(const QUrl& url) override;
    void exitApplication(int code) override;
};

// The window a dialog stands over: the active window; or else, while the
// window manager has yet to give it back the focus, the window the last page
// setup or print dialog stood over; or else the first window on screen that
// can carry one (never a menu, tool tip or message box); null when there is
// none.
QWidget* dialogParent();
// The same for a message. One that comes while the program is still
// starting, before any window is on screen, waits on the event loop for the
// first window to show, so that it stands over it instead of being covered
// by it; after the wait it has no parent.
QWidget* messageParent(int waitMilliseconds = 3000);

// A printer at its full resolution, on the page setup's layout, or on the
// default page layout when there is none: what the print dialog starts from.
std::unique_ptr<QPrinter> newPrinter(const PageSetup* setup);

// Short forms for callers.
inline void showMessage(const QString& text) { interaction().showMessage(text); }
// Saves a file the person chose (an export, an archive, a saved log); when
// that fails, says which file and why, so no failure passes for a save.
bool saveChosenFile(const QString& path, const QByteArray& bytes);
// The same for bytes handed over a piece at a time.
bool saveChosenPieces(const QString& path, const BytePieces& produce);
inline void beep() { interaction().beep(); }

} // namespace platform
