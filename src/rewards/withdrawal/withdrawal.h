#pragma once

#include "engine/ui/widget.h"

namespace tembarol {
class Scene;
}

/// The three screens that turn the balance into a payout request.
namespace tembarol::rewards {

/// Sends the player on to the request form, or first to the account verification.
class WithdrawalEntryScreen : public Behaviour {
public:
    int gelenDegisken = 0;  ///< User id.
    std::string miktar;     ///< The withdrawal flag as the main menu kept it; "0" while closed.
    ui::Widget geri, aciklama, cekBtn;

    void onStart() override;
    void cek();
    void geriDon();

private:
    Sequence DegiskeniGonder();
};

/// Shows the name, address and balance of the last request and sends a new one.
class WithdrawalRequestForm : public Behaviour {
public:
    int gelenDegisken = 0;
    std::string ad, soyad, adres;           ///< First name, surname and address.
    std::string deger, durum, cekimonayi;   ///< Balance, account state, and "0" while withdrawals are closed.
    std::string tamamlandi, bos, az, hata;  ///< Messages: sent, a field is empty, closed, the request failed.

    ui::Widget adi, soyadi, adresSatir, sonuc, geri, cekBtn, talep, hesap, taleplerBtn;
    ui::Widget t1, t2, t3, t5;  ///< Captions of the three fields and of the button.

    void onStart() override;
    void talepgonder();
    void taleplerSayfasi();
    void geriDon();

private:
    Sequence diller();
    Sequence bilgicek();
    Sequence talepet(std::string first, std::string last, std::string where);
};

/// The amount, date and state of the player's request.
class WithdrawalRequestStatusScreen : public Behaviour {
public:
    int gelenDegisken = 0;
    ui::Widget miktar, tarih, durum, geri;  ///< Amount, date and state.

    void onStart() override;
    void geriDon();

private:
    Sequence bilgicek();
};

void buildWithdrawalEntry(Scene& scene);
void buildWithdrawalForm(Scene& scene);
void buildWithdrawalStatus(Scene& scene);

}  // namespace tembarol::rewards
