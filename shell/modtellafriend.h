#pragma once
// The refer-a-friend request of the exit window: its rules are in
// state/referral.h; this sends it.

#include "state/referral.h"

class QWidget;

namespace modTellAFriend {

// Reports the first complaint over `parent`, or opens the request.
void SendReferral(QWidget *parent, const Referral &referral);

} // namespace modTellAFriend
