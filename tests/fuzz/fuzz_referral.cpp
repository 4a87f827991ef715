// The referral request for any five texts: every field carries exactly what
// was given, in its place.

#include "fuzzcheck.h"
#include "state/referral.h"
#include "state/webpages.h"

#include <QUrlQuery>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    modTellAFriend::Referral referral;
    referral.name = fuzzText(input, 64);
    referral.email = fuzzText(input, 64);
    referral.message = fuzzText(input, 64);
    referral.friendName = fuzzText(input, 64);
    referral.friendEmail = fuzzText(input, 64);

    const QUrl address = modTellAFriend::referralAddress(referral);
    FUZZ_CHECK(address.isValid());
    FUZZ_CHECK(address.fragment().isNull());
    // The bytes each field carries are the UTF-8 of the text given, whatever it holds.
    const auto items = QUrlQuery(address).queryItems(QUrl::FullyEncoded);
    FUZZ_CHECK(items.size() == 7);
    const QString expected[] = {QStringLiteral("torv-refer-a-friend"), referral.name, referral.email,
                                referral.message, referral.friendName, referral.friendEmail,
                                webPages::productFolderAddress};
    const char *const keys[] = {"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"};
    for (int i = 0; i < 7; ++i) {
        FUZZ_CHECK(items[i].first == QLatin1String(keys[i]));
        FUZZ_CHECK(QByteArray::fromPercentEncoding(items[i].second.toLatin1()) == expected[i].toUtf8());
    }
    (void)modTellAFriend::submitProblem(referral);
    (void)modTellAFriend::referralProblem(referral);
    return 0;
}
