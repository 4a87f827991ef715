/*
 * Checks a referral, then either reports its first problem in a critical message box or opens the
 * referral's address in a web browser.
 */
#include "shell/modtellafriend.h"

#include "ui/messagebox.h"
#include "ui/webbrowser.h"

#include <QUrl>

namespace modTellAFriend {

void SendReferral(QWidget *parent, const Referral &referral)
{
    if (const auto problem = referralProblem(referral)) {
        messageBox::showMessage(parent, QMessageBox::Critical, *problem);
        return;
    }
    webBrowser::OpenAddress(referralAddress(referral), parent);
}

} // namespace modTellAFriend
