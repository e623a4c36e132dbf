#ifndef FRAMEWORK_MAINWINDOWKIND_P_H
#define FRAMEWORK_MAINWINDOWKIND_P_H

#include <QString>

class ZrApplicationUpdate;

namespace ZrPrivate {

/*
 * How one kind of main window differs from the others. The frameless base, the
 * host of a QMainWindow and the native-frame window each implement it once (in
 * their private class); the standard menus, the update flow and the window state
 * ask it wherever the kinds part ways and do the same for all otherwise.
 *
 * The defaults are those of the two derivable windows.
 */
class MainWindowKind
{
public:
    /// The texts of the menus, the update check and the user help.
    enum Text {
        FileText,
        ExitText,
        ToolsText,
        SkinText,
        LanguageText,
        HelpText,
        PurchasePackageText,
        PurchaseText,
        UserHelpText,
        OnlineHelpText,
        SupportText,
        UpdateText,
        HomePageText,
        VisitProductText,
        AboutText,
        CheckForUpdatesText,
        CheckingForUpdatesText,
        UpdateCheckText,
        UserHelpTitleText,
        UserHelpMissingText,
        UserHelpUnopenedText,
        TextCount
    };

    virtual ~MainWindowKind();

    /// The window class's name: the translation context of the texts.
    virtual const char *context() const = 0;
    /// The text translated in context().
    QString text(Text which) const;

    /// A title of the window's own instead of the product name; false for none.
    virtual bool ownTitle(QString &title);
    /// Runs after the window title was set.
    virtual void titleChanged();
    /// Runs on every skin change, before the menus follow it.
    virtual void skinChanged();

    /// Whether User Help opens "help.CHM" beside the program when the manual is missing.
    virtual bool hasHelpFileFallback() const;
    /// Runs an about box of the window's own; false lets the standard one run.
    virtual bool ownAbout();
    /// Whether the standard about box is sized and placed over the window first.
    virtual bool placesAboutBox() const;

    /// Whether a new version is announced as soon as the answer arrives (with the
    /// download link kept in the settings), rather than once no framework dialog runs.
    virtual bool announcesAtOnce() const;
    /// Announces a new version itself; false lets the standard prompt run.
    virtual bool ownUpdatePrompt(ZrApplicationUpdate *updater);
};

} // namespace ZrPrivate

#endif
