#pragma once

#include "platform/Canvas.h"
#include "platform/ListBox.h"
#include "platform/MonthCalendar.h"
#include "platform/Picture.h"
#include "platform/SingleWindow.h"
#include "platform/Timer.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <functional>

class AutoButton;
class QAction;
class QPainter;
class Toolbar1;
class VersionCheckSocket;

// The main window: the day table and everything grouped around it, the
// spine every other window reaches through Window1::instance().
class Window1 : public QMainWindow, public platform::SingleWindow<Window1> {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    // The day table's rows and its heading row are this many pixels high.
    static constexpr int kRowHeight = 15;
    static constexpr int kHeadingHeight = 17;

    // Filled by the day-table reports from one day's details file.
    QString theMeds;
    QString theExercises;
    QString theFoods;
    qint32 medLines = 0;

    // The controls, by their names.
    QTabWidget& TabPanel1() { return *tabPanel1_; }
    QPlainTextEdit& JournalFld() { return *journalFld_; }
    AutoButton& AutoButton13() { return *autoButton13_; }
    AutoButton& AutoButton14() { return *autoButton14_; }
    AutoButton& AutoButton15() { return *autoButton15_; }
    VersionCheckSocket& VersionCheckSocket1() { return *versionCheckSocket1_; }
    platform::ListBox& ListBox1() { return *listBox1_; }
    QLabel& StaticText1() { return *staticText_[1]; }
    QLabel& StaticText2() { return *staticText_[2]; }
    QLabel& StaticText3() { return *staticText_[3]; }
    QLabel& StaticText4() { return *staticText_[4]; }
    QLabel& StaticText5() { return *staticText_[5]; }
    QLabel& StaticText6() { return *staticText_[6]; }
    platform::Canvas& Canvas2() { return *canvas_[2]; }
    QLabel& StaticText13() { return *staticText_[13]; }
    QLabel& StaticText14() { return *staticText_[14]; }
    QLabel& StaticText15() { return *staticText_[15]; }
    QFrame& Separator(int number) { return *separator_[size_t(number)]; }
    QFrame& Separator1() { return *separator_[1]; }
    QFrame& Separator2() { return *separator_[2]; }
    QFrame& Separator3() { return *separator_[3]; }
    QFrame& Separator4() { return *separator_[4]; }
    QFrame& Separator5() { return *separator_[5]; }
    QFrame& Separator6() { return *separator_[6]; }
    QFrame& Separator7() { return *separator_[7]; }
    QFrame& Separator8() { return *separator_[8]; }
    QFrame& Separator9() { return *separator_[9]; }
    QFrame& Separator10() { return *separator_[10]; }
    QFrame& Separator11() { return *separator_[11]; }
    QFrame& Separator12() { return *separator_[12]; }
    QFrame& Separator13() { return *separator_[13]; }
    QFrame& Separator14() { return *separator_[14]; }
    QLabel& StaticText16() { return *staticText_[16]; }
    QLabel& StaticText20() { return *staticText_[20]; }
    QLabel& StaticText22() { return *staticText_[22]; }
    QLabel& StaticText23() { return *staticText_[23]; }
    // Canvas4 to Canvas11: the eight average lights, by number.
    platform::Canvas& Canvas(int number) { return *canvas_[size_t(number)]; }
    platform::Canvas& Canvas4() { return *canvas_[4]; }
    platform::Canvas& Canvas5() { return *canvas_[5]; }
    platform::Canvas& Canvas6() { return *canvas_[6]; }
    platform::Canvas& Canvas7() { return *canvas_[7]; }
    platform::Canvas& Canvas8() { return *canvas_[8]; }
    platform::Canvas& Canvas9() { return *canvas_[9]; }
    platform::Canvas& Canvas10() { return *canvas_[10]; }
    platform::Canvas& Canvas11() { return *canvas_[11]; }
    QPushButton& PushButton1() { return *pushButton1_; }
    platform::MonthCalendar& CalendarControl1() { return *calendarControl1_; }
    Toolbar1& Toolbar11() { return *toolbar11_; }
    platform::Timer& Timer1() { return *timer1_; }
    QPushButton& BevelButton1() { return *bevelButton1_; }
    QPushButton& BevelButton2() { return *bevelButton2_; }

    // The window's own position and size: left and top of the window's
    // area on the screen, width and height of its content under the toolbar.
    int windowLeft() const;
    int windowTop() const;
    int windowWidth() const;
    int windowHeight() const;
    void setWindowLeft(int left);
    void setWindowTop(int top);
    void setWindowWidth(int width);
    void setWindowHeight(int height);

    void Event_Open();
    void Event_Close();
    void Timer1_Action();

    // Quitting, which the window's owner hands down: closing the window
    // first asks readyToQuit (every window's files saved; false when the
    // person chose to stay), then its close handler quits. Without an
    // owner, closing the window only closes it.
    struct Quitting {
        std::function<bool()> readyToQuit;
        std::function<void()> quit;
    };
    static void setQuitting(Quitting quitting);

    // The logs with the journal, the window's frame and the headings, in
    // their files of the data folder.
    void saveLogs();
    void getLogs();
    void saveWindowData();
    void getWindowData();
    void getHeadings();
    // The header band's four labels and the headings of day-table columns
    // 1 to 9 take the texts in the headings file's order; texts the list
    // lacks leave theirs as they are.
    void applyHeadings(const QStringList& headings);

    // The journal tab.
    void JournalFld_TextChange();
    void AutoButton13_Action();
    void AutoButton14_Action();
    void AutoButton15_Action();
    // Shared with the logs window's three logs.
    static void PrintLog(QPlainTextEdit& area);
    static void SaveToDisk(QPlainTextEdit& area, const QString& prompt);

    void Toolbar11_Action(QAction& item);

    // The two drawers (mainwindow/Window1_Drawers.cpp).
    void PushButton1_Action();
    void Event_Moved();
    void Event_Resized();

    // The day table (mainwindow/Window1_DayTable.cpp).
    void ListBox1_Open();
    void ListBox1_Change();
    bool ListBox1_CellKeyDown(int row, int column, QChar key);
    void ListBox1_CellTextChange(int row, int column);
    bool ListBox1_CellClick(int row, int column, int x, int y);
    bool ListBox1_CellBackgroundPaint(platform::CellGraphics& g, int row, int column);
    bool ListBox1_CellTextPaint(platform::CellGraphics& g, int row, int column);
    bool ListBox1_HeaderPressed(int column);
    void CalendarControl1_DayDoubleClicked();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void doSortColumns();
    void doColWidth();

    // Averages and lights (averages/Window1_Averages.cpp).
    void doAverages();
    void doRowAverages();
    void doSelectedAverages();
    bool checkForSelection();
    platform::PictureRef getLight(double value);
    void refreshAverageLights();

    // The day table file (shell/Window1_DayTableFile.cpp). saveData writes
    // the table whatever it holds; saveChangedData only when the table
    // changed since its last successful save or its load.
    bool saveData();
    void saveChangedData();
    void getData();
    // A prefetch of the day table file with its rows made ready, for the
    // first getData to take: the reading, to run once on a thread of its own
    // (at start, before any window).
    [[nodiscard]] static std::function<void()> readDataAhead();
    // The columns whose numbers the list keeps: what the averages and the keys need.
    static std::vector<int> numberedColumns();
    // Makes the Averages and the sort keys of rows made ready away from the
    // list, as doRowAverages and doSortColumns make them in the list.
    static void deriveCells(platform::ListBoxRows& rows);

    // The menus: bindings, enabling and the items by name (mainwindow/Window1_Menus.cpp).
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    QAction* HelpMenu();
    QAction* HelpSupportForum();
    QAction* HelpUsersGuide();
    QAction* EditMenu();
    QAction* EditSelectAll();
    QAction* UntitledMenu0();
    QAction* EditClear();
    QAction* EditPaste();
    QAction* EditCopy();
    QAction* EditCut();
    QAction* UntitledMenu1();
    QAction* EditUndo();
    QAction* FileMenu();
    QAction* FilePreferences();
    QAction* FileAboutBrackenly();
    QAction* FilePrintSelected();
    QAction* FilePrint();
    QAction* FilePrintSetup();
    QAction* UntitledItem1();
    QAction* FileOpenArchivedDays();
    QAction* FileArchiveSelectedDays();
    QAction* UntitledSeparator();
    QAction* FileSaveAsPDF();
    QAction* File();
    QAction* FileExportData();
    QAction* FileImportData();
    QAction* FileQuit();

    // The day-table reports (exchange/Window1_Report.cpp, exchange/Window1_ReportDetails.cpp).
    bool FilePrint_Action();
    bool FilePrintSelected_Action();
    bool FileSaveAsPDF_Action();
    bool FilePrintSetup_Action();
    void PrintAll();
    void getDetails(qint32 row);
    qint32 countLines2(const QString& text, qint32 width, QPainter& g);

    // The archive of selected days (exchange/Window1_Archive.cpp).
    bool FileArchiveSelectedDays_Action();
    bool FileOpenArchivedDays_Action();
    QString archiveSelected();

    // Export and import of delimited text (exchange/Window1_ExportImport.cpp).
    bool FileImportData_Action();
    // Writes every row of the day table to the file, columns 0 to 9 joined
    // by the separator; an empty file name writes nothing.
    void ExportData(const QString& separator, const QString& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    QLabel* label(const QString& name, QWidget* parent, const QRect& geometry, const QString& text);
    QFrame* separator(int number, QWidget* parent, const QRect& geometry);
    AutoButton* journalButton(const QString& name, const QRect& geometry, const QString& picture, const QString& helpTag);
    void contentResized();
    void setContentGeometry(int left, int top, int width, int height);
    // The window's place as the geometry file keeps it (left, top, width
    // and height of the content), the place before maximising for a
    // maximised window.
    QRect placeOnScreen() const;
    // `place` where a person can reach the window: unchanged where a screen
    // shows enough of the title bar and the window fits under the open
    // handler's limits on that screen; else moved and, where it is too
    // large, shrunk into that screen's available area (the main screen's
    // when none shows the title bar).
    QRect reachablePlace(const QRect& place) const;
    void keepWithinReach();
    void bindDayTable();
    void addDay();
    void showColumnAverages(const std::vector<int>* rows);
    // Prints the report; false when the print dialog was cancelled.
    bool printReport(bool selectedOnly, bool toPdf);
    void openOrCloseResources();
    void openOrCloseDetails();
    // Each open drawer's top and height along the window's: as a move or a change of size leaves them.
    void dockDrawers();
    // The details drawer's share of a change of the day table's selection.
    void detailsFollowSelection();
    QLabel& averageLabel(int column);

    QWidget* content_ = nullptr;
    QTabWidget* tabPanel1_ = nullptr;
    QPlainTextEdit* journalFld_ = nullptr;
    AutoButton* autoButton13_ = nullptr;
    AutoButton* autoButton14_ = nullptr;
    AutoButton* autoButton15_ = nullptr;
    VersionCheckSocket* versionCheckSocket1_ = nullptr;
    platform::ListBox* listBox1_ = nullptr;
    std::array<QLabel*, 24> staticText_{};
    std::array<platform::Canvas*, 12> canvas_{};
    std::array<QFrame*, 15> separator_{};
    QPushButton* pushButton1_ = nullptr;
    platform::MonthCalendar* calendarControl1_ = nullptr;
    Toolbar1* toolbar11_ = nullptr;
    platform::Timer* timer1_ = nullptr;
    QPushButton* bevelButton1_ = nullptr;
    QPushButton* bevelButton2_ = nullptr;

    // Rows whose sort keys, and rows whose Average, may be out of date.
    int sortKeysWatch_ = -1;
    int averagesWatch_ = -1;
    // The list's change count when the file last held what the table holds.
    quint64 savedChangeCount_ = 0;

    static inline Quitting quitting_;
};
