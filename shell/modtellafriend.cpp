#include "shell/modtellafriend.h"

#include "ui/messagebox.h"

#include <QDesktopServices>

namespace modTellAFriend {

void SendReferral(QWidget *parent, const Referral &referral)
{
    if (const auto problem = referralProblem(referral)) {
        messageBox::showMessage(parent, QMessageBox::Critical, *problem);
        return;
    }
    QDesktopServices::openUrl(referralAddress(referral));
}

} // namespace modTellAFriend
