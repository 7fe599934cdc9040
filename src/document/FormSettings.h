#pragma once

#include <QString>

// The settings of a form page's mailer. The mail server's password is no
// setting: it lives in the SecretStore under (formEmailServer,
// formEmailUsername), see FormSettings::secretService.
struct FormSettings {
    // The SecretStore service that files the form mailers' passwords.
    static inline const QString secretService = QStringLiteral("formMail");
    // The account a password is filed under: the user at the mail server.
    QString secretAccount() const { return formEmailUsername + QLatin1Char('@') + formEmailServer; }

    QString formSentResponse;
    QString formRequiredResponse;
    QString formSubmitButtonValue;
    QString formEmailVerificationMsg;
    QString formBotCheckerResponse;
    QString formRedirectURL;
    QString siteFeedbackEmail;
    QString siteCCFeedbackEmail;
    QString formEmailServer;
    QString formEmailUsername;
    int grabIPFlag = 0;
    int formOrderLayoutOption = 0;

    bool operator==(const FormSettings &) const = default;
};
