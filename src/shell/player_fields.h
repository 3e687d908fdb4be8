#pragma once

// The one table of the player record's 194 fields, in the order of the file. Each name is both a member and a key
// of prefab.json, misspellings included. See player_data.h for what they mean.

// clang-format off
// A game's three counters end in i (played), k (won) and y (lost); its best score ends in skor.
#define TEMBAROL_STATISTICS_FIELDS(INT, TEXT) \
    INT(adamasmacai) INT(adamasmacak) INT(adamasmacay) INT(bilbakalimi) INT(bilbakalimk) INT(bilbakalimy) \
    INT(bulbakalimi) INT(bulbakalimk) INT(bulbakalimy) INT(hafizai) INT(hafizak) INT(hafizay) \
    INT(resimi) INT(resimk) INT(resimy) INT(toplai) INT(toplak) INT(toplay) \
    INT(birdi) INT(birdk) INT(birdy) INT(dinozori) INT(dinozork) INT(dinozory) \
    INT(kostebeki) INT(kostebekk) INT(kostebeky) INT(kutui) INT(kutuk) INT(kutuy) \
    INT(o2048i) INT(o2048k) INT(o2048y) INT(ninjai) INT(ninjak) INT(ninjay) \
    INT(giyotini) INT(giyotink) INT(giyotiny) INT(koprui) INT(kopruk) INT(kopruy) \
    INT(gokdeleni) INT(gokdelenk) INT(gokdeleny) INT(kacisi) INT(kacisk) INT(kacisy) \
    INT(cemberi) INT(cemberk) INT(cembery) INT(firlati) INT(firlatk) INT(firlaty) \
    INT(renki) INT(renkk) INT(renky) INT(hirsizi) INT(hirsizk) INT(hirsizy) \
    INT(duvari) INT(duvark) INT(duvary) INT(kulei) INT(kulek) INT(kuley) \
    INT(yilani) INT(yilank) INT(yilany) INT(dunyai) INT(dunyak) INT(dunyay) \
    INT(sudokui) INT(sudokuk) INT(sudokuy) \
    INT(birdskor) INT(dinozorskor) INT(kostebekskor) INT(o2048skor) INT(ninjaskor) INT(giyotinskor) \
    INT(kopruskor) INT(gokdelenskor) INT(kacisskor) INT(cemberskor) INT(firlatskor) INT(renkskor) \
    INT(hirsizskor) INT(duvarskor) INT(kuleskor) INT(yilanskor) INT(dunyaskor) \
    INT(cevir) INT(bilgii) INT(bilgik) INT(bilgiy) TEXT(referanstl) TEXT(bakiye) INT(onlinei) TEXT(avatar)

// Banner, rewarded (odul), interstitial (gecis) and own (ozel) adverts: loaded, opened, closed, failed to load, failed
// to show, watched, clicked.
#define TEMBAROL_ADVERT_FIELDS(INT) \
    INT(banneryuklendi) INT(banneracildi) INT(bannerkapatildi) INT(banneryuklenirkenhata) \
    INT(bannergosterilirkenhata) INT(bannerizlendi) INT(bannertiklandi) \
    INT(odulyuklendi) INT(odulacildi) INT(odulkapatildi) INT(odulyuklenirkenhata) \
    INT(odulgosterilirkenhata) INT(odulizlendi) INT(odultiklandi) INT(odulverildi) \
    INT(gecisyuklendi) INT(gecisacildi) INT(geciskapatildi) INT(gecisyuklenirkenhata) \
    INT(gecisgosterilirkenhata) INT(gecisizlendi) INT(gecistiklandi) \
    INT(ozelacildi) INT(ozelkapatildi) INT(ozeltiklandi)

// A daily task is a count and a flag ending in durum, which is 1 once the server has accepted the task.
#define TEMBAROL_TASK_FIELDS(INT) \
    INT(yedincisoru) INT(yedincisorudurum) INT(x2jokeri) INT(x2jokeridurum) \
    INT(soru250) INT(soru250durum) INT(soru500) INT(soru500durum) \
    INT(soru1000) INT(soru1000durum) INT(adamasamca30) INT(adamasmaca30durum) \
    INT(adamasmaca75) INT(adamasmaca75durum) INT(bulbakalim25) INT(bulbakalim25durum) \
    INT(topla25) INT(topla25durum) INT(kart25) INT(kart25durum) \
    INT(bilbakalim30) INT(bilbakalim30durum) INT(bird25) INT(bird25durum) \
    INT(kostebek25) INT(kostebek25durum) INT(dinozor25) INT(dinozor25durum) \
    INT(kutu25) INT(kutu25durum) INT(o204825) INT(o204825durum) \
    INT(ninja25) INT(ninja25durum) INT(giyotin40) INT(giyotin40durum) \
    INT(kopru40) INT(kopru40durum) INT(gokdelen40) INT(gokdelen40durum) \
    INT(kacis40) INT(kacis40durum) INT(cember40) INT(cember40durum) \
    INT(firlat40) INT(firlat40durum) INT(renk40) INT(renk40durum) \
    INT(hirsiz40) INT(hirsiz40durum) INT(duvar40) INT(duvar40durum) \
    INT(kule40) INT(kule40durum) INT(yilan40) INT(yilan40durum) \
    INT(dunya40) INT(dunya40durum)

#define TEMBAROL_PLAYER_DATA_FIELDS(INT, TEXT) \
    TEXT(oyuncuAdi) INT(os) TEXT(ot) INT(oj) TEXT(tarih) INT(bespuanSkor) INT(jpuan) INT(guncelleme) INT(anasayfa) \
    TEMBAROL_STATISTICS_FIELDS(INT, TEXT) TEMBAROL_ADVERT_FIELDS(INT) TEMBAROL_TASK_FIELDS(INT) \
    INT(faldurum) TEXT(sonfal)

#define TEMBAROL_OYUNCU_FIELDS(INT, TEXT) \
    TEXT(oyuncuAdi) INT(jpuan) TEXT(os) INT(oj) TEXT(ot) TEXT(tarih) INT(bespuanSkor) INT(guncelleme) INT(anasayfa) \
    TEMBAROL_STATISTICS_FIELDS(INT, TEXT) INT(faldurum) TEXT(sonfal) \
    TEMBAROL_ADVERT_FIELDS(INT) TEMBAROL_TASK_FIELDS(INT)
// clang-format on
