/*
 * Holds the texts shared by the main window kinds and the default answers to the questions on
 * which those kinds may differ. The table has one row per Text value, in the order of the enum,
 * and one column per translation context. A helper asks for a text by its enum value, and the
 * concrete kind's context() decides which translation comes back. A new text therefore needs an
 * enum value before TextCount and a row at the same position: a row too many does not compile, but
 * a missing one leaves null pointers at the end.
 */
#include "mainwindowkind_p.h"

#include <QCoreApplication>

namespace ZrPrivate {

namespace {

// Each text once per main window class, so that lupdate lists it in all three
// contexts; the source texts of a row are the same.
const char *const menuTexts[MainWindowKind::TextCount][3] = {
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&File"), QT_TRANSLATE_NOOP("ZrMainWindow", "&File"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&File")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "E&xit"), QT_TRANSLATE_NOOP("ZrMainWindow", "E&xit"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "E&xit")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Tools"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Tools"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Tools")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "S&kin"), QT_TRANSLATE_NOOP("ZrMainWindow", "S&kin"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "S&kin")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Language"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Language"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Language")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Pur&chase Package"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Pur&chase Package"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Pur&chase Package")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Purchase"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Purchase"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Purchase")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&User Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&User Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&User Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Online Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Online Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Online Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Support"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Support"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Support")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Up&date..."), QT_TRANSLATE_NOOP("ZrMainWindow", "Up&date..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Up&date...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Home Page"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Home Page"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Home Page")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Visit Product"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "&Visit Product"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Visit Product")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&About..."), QT_TRANSLATE_NOOP("ZrMainWindow", "&About..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&About...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Check for Updates"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Check for Updates"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Check for Updates")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Checking for updates..."),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Checking for updates..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Checking for updates...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Update Check"), QT_TRANSLATE_NOOP("ZrMainWindow", "Update Check"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Update Check")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "User Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "User Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "User Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "The user help \"%1\" was not found."),
     QT_TRANSLATE_NOOP("ZrMainWindow", "The user help \"%1\" was not found."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "The user help \"%1\" was not found.")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "No program on this computer can open the user help \"%1\"."),
     QT_TRANSLATE_NOOP("ZrMainWindow", "No program on this computer can open the user help \"%1\"."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "No program on this computer can open the user help \"%1\".")},
};

} // namespace

MainWindowKind::~MainWindowKind() = default;

// Column 0 serves every kind, because QT_TRANSLATE_NOOP leaves just the source text and a row's
// source texts are equal. For the native window, ExitText is 1, so menuTexts[1][0], "E&xit", is
// looked up under "ZrNativeMainWindow". Without a translation the English source is returned.
// Nothing is cached, so asking again after a language change gives the new text. A "%1" stays in
// place for the caller to fill, and TextCount itself is not a valid argument.
QString MainWindowKind::text(Text which) const
{
    return QCoreApplication::translate(context(), menuTexts[which][0]);
}

// False means that `title` was not filled in and the product name applies.
bool MainWindowKind::ownTitle(QString &)
{
    return false;
}

void MainWindowKind::titleChanged() { }

// Empty for kinds without a window mask; the frameless base overrides it to refresh its own.
void MainWindowKind::skinChanged() { }

bool MainWindowKind::hasHelpFileFallback() const
{
    return true;
}

// The frameless base and the native window both override this to ask their derived class, whose
// default is false as well.
bool MainWindowKind::ownAbout()
{
    return false;
}

bool MainWindowKind::placesAboutBox() const
{
    return true;
}

// False puts the announcement off until no framework dialog runs, so the prompt does not open on
// top of one.
bool MainWindowKind::announcesAtOnce() const
{
    return false;
}

// An override that returns true has taken over the announcement, and the standard prompt is
// skipped.
bool MainWindowKind::ownUpdatePrompt(ZrApplicationUpdate *)
{
    return false;
}

} // namespace ZrPrivate
