/*
 * Checks the refer-a-friend texts, each check giving its first complaint or nothing, and builds
 * the request address: the page address with the five typed values and the product folder as
 * numbered fields.
 */
#include "state/referral.h"

#include "state/webpages.h"

namespace modTellAFriend {

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only character 32 counts; an all-blank text leaves first equal to last and comes back empty.
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<QString> submitProblem(const Referral &referral)
{
    // Checked first, so two empty or two identical addresses get this message rather than the
    // format one.
    if (referral.email == referral.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    for (const QChar required : {QLatin1Char('@'), QLatin1Char('.')}) {
        if (!referral.email.contains(required) || !referral.friendEmail.contains(required))
            return QStringLiteral("Please Enter Proper Email Address");
    }
    return std::nullopt;
}

std::optional<QString> referralProblem(const Referral &referral)
{
    // The box's own prompt counts as blank.
    if (referral.name.isEmpty() || referral.name == yourName)
        return QStringLiteral("Please Enter Your Name");
    if (referral.message.isEmpty() || referral.message == yourMessage)
        return QStringLiteral("Please Enter Your Message");
    if (referral.friendName.isEmpty() || referral.friendName == friendsName)
        return QStringLiteral("Please Enter Your Friend's Name");
    return std::nullopt;
}

QUrl referralAddress(const Referral &referral)
{
    QByteArray address = webPages::pageAddress(QStringLiteral("torv-refer-a-friend")).toEncoded();
    const std::pair<const char *, QString> fields[] = {
        {"&taf1=", referral.name},       {"&taf2=", referral.email},      {"&taf3=", referral.message},
        {"&taf4=", referral.friendName}, {"&taf5=", referral.friendEmail}, {"&taf6=", webPages::productFolderAddress},
    };
    // toPercentEncoding keeps only unreserved characters plain: A&B=C goes in as A%26B%3DC.
    for (const auto &[field, value] : fields)
        address += field + QUrl::toPercentEncoding(value);
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

} // namespace modTellAFriend
