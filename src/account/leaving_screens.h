#pragma once

#include "engine/ui/widget.h"

namespace tembarol::account {

/// Asks whether the account should really be deleted. Yes sends the deletion and shows the login at once.
class AccountDeletionConfirmScreen : public Behaviour {
public:
    ui::Widget evet, hayir, geri;  ///< Yes, no and back.

    void onStart() override;

private:
    void evetislem();
    void oyundanCik2();
    /// The no and back buttons: back to the account settings.
    void hayirislem();

    int gelenDegisken = 0;  ///< The user id.
};

/// The logout page: as it opens it tells the server and deletes the player file. The kept objects and the settings
/// stay as they are.
class LogoutScreen : public Behaviour {
public:
    ui::Widget girisBtn;  ///< To the login.

    void onStart() override;

private:
    int gelenDegisken = 0;
};

/// Lays out the scene "HesabimiSil".
void buildDeletionScene(Scene& scene);
/// Lays out the scene "outPage".
void buildLogoutScene(Scene& scene);

}  // namespace tembarol::account
