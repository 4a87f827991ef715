#pragma once
// The rules of the exit window's refer-a-friend request.
//
// The window takes the five texts trimmed of blanks, checks the two e-mail
// addresses (submitProblem) and hands over to modTellAFriend::SendReferral()
// (shell/modtellafriend.h), which checks the rest (referralProblem) and opens
// referralAddress() in the browser. Each typed value goes into the address
// percent-encoded, so that nothing typed can add, cut or change a field of
// the request.

#include <QString>
#include <QUrl>

#include <optional>

namespace modTellAFriend {

inline const QString yourName = QStringLiteral("Your Name");
inline const QString yourEmail = QStringLiteral("Your Email Address");
inline const QString yourMessage = QStringLiteral("Your Message");
inline const QString friendsName = QStringLiteral("Friend's Name");
inline const QString friendsEmail = QStringLiteral("Friend's Email Address");

struct Referral
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The text without leading and trailing blanks (character 32); line breaks
// and other white space stay.
QString trimBlanks(const QString &text);

// The first complaint about the two e-mail addresses, if any.
std::optional<QString> submitProblem(const Referral &referral);
// The first complaint about the name, the message and the friend's name, if any.
std::optional<QString> referralProblem(const Referral &referral);

QUrl referralAddress(const Referral &referral);

} // namespace modTellAFriend
