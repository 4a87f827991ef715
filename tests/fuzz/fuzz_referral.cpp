// The referral request for any five texts: every field carries exactly what
// was given, in its place.

#include "fuzzcheck.h"
#include "modhelp.h"
#include "modtellafriend.h"

#include <QUrlQuery>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString text(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    modTellAFriend::Referral referral;
    referral.name = text(input);
    referral.email = text(input);
    referral.message = text(input);
    referral.friendName = text(input);
    referral.friendEmail = text(input);

    const QUrl address = modTellAFriend::referralAddress(referral);
    FUZZ_CHECK(address.isValid());
    FUZZ_CHECK(address.fragment().isNull());
    // The bytes each field carries are the UTF-8 of the text given, whatever it holds.
    const auto items = QUrlQuery(address).queryItems(QUrl::FullyEncoded);
    FUZZ_CHECK(items.size() == 7);
    const QString expected[] = {QStringLiteral("torv-refer-a-friend"), referral.name, referral.email,
                                referral.message, referral.friendName, referral.friendEmail,
                                modHelp::productFolderAddress};
    const char *const keys[] = {"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"};
    for (int i = 0; i < 7; ++i) {
        FUZZ_CHECK(items[i].first == QLatin1String(keys[i]));
        FUZZ_CHECK(QByteArray::fromPercentEncoding(items[i].second.toLatin1()) == expected[i].toUtf8());
    }
    (void)modTellAFriend::submitProblem(referral);
    (void)modTellAFriend::referralProblem(referral);
    return 0;
}
