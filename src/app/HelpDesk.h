#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ActionRouter;
class FeedbackWindowController;
class QWidget;

// The Help commands: the user guide, the video tutorials, the help alert
// with its support mail and the feedback sheet, whose mail the user's mail
// application opens as a new message; nothing is sent from here.
class HelpDesk : public QObject {
    Q_OBJECT

public:
    // The feedback mail's recipient, a setting of its own.
    static inline const QString kFeedbackAddressKey = QStringLiteral("FeedbackEmailAddress");
    static inline const QString kDefaultFeedbackAddress = QStringLiteral("feedback@quib.example");

    explicit HelpDesk(ActionRouter &router, QObject *parent = nullptr);
    ~HelpDesk() override;

    // Opens the edition's guide among the resources with the desktop's
    // viewer; a guide that is not there is reported instead.
    void launchUserGuide();
    void launchVideoTutorials();
    void showHelpAlert();

    // Shows the feedback sheet on the window, made on first use, with the
    // default text again.
    void launchFeedbackModalSheet(QWidget *window);
    void cancelFeedbackModalSheet();
    // Closes the sheet and opens the feedback as a new mail message.
    void sendFeedback();
    FeedbackWindowController *feedbackWindowController() const;

private:
    ActionRouter &router_;
    QPointer<FeedbackWindowController> feedbackWindowController_;
};
