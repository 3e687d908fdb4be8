/*
 * Turns the player record and the settings into an ordered list of key and value pairs and sends
 * it to the second server. The upload table drives statisticsPairs, which walks the runs and
 * fetches each value from the source its run names. guncelleCheck decides whether to send at all,
 * then acts on the first field of the reply: "1" clears the mark in the player file and "0"
 * reports a new day.
 */
#include "shell/statistics_upload.h"

#include "core/text.h"
#include "platform/platform.h"
#include "shell/kept_objects.h"
#include "shell/keys.h"
#include "shell/net/request.h"
#include "shell/player_file.h"

namespace tembarol {
namespace {

enum class From {
    File,     ///< The player file's integer of that name.
    Float,    ///< A fractional setting, in the device's number format.
    Int,      ///< An integer setting.
    Special,  ///< One of the few below.
};

/// A run of pairs from one source. "key:name" sends the value named `name` under `key`.
struct Run {
    // Applies to all the keys of the run, so a value from another source needs a run of its own,
    // placed where the server expects it.
    From from;
    std::string_view keys;
};

// The server reads them by position, so the order is the server's.
constexpr Run upload[]{
    {From::Special, "id tarih"},
    {From::File,
     "anasayfa adamasmacai adamasmacak adamasmacay bilbakalimi bilbakalimk bilbakalimy bulbakalimi bulbakalimk "
     "bulbakalimy hafizai hafizak hafizay resimi resimk resimy toplai toplak toplay birdi birdk birdy dinozori "
     "dinizork:dinozork dinozory kostebeki kostebekk kostebeky kutui kutuk kutuy o2048i o2048k o2048y ninjai ninjak "
     "ninjay birdskor dinozorskor kostebekskor o2048skor ninjaskor cevir bilgii bilgik bilgiy banneryuklendi "
     "banneracildi bannerkapatildi banneryuklenirkenhata bannergosterilirkenhata bannerizlendi bannertiklandi "
     "odulyuklendi odulacildi odulkapatildi odulyuklenirkenhata odulgosterilirkenhata odulizlendi odultiklandi "
     "gecisyuklendi gecisacildi geciskapatildi gecisyuklenirkenhata gecisgosterilirkenhata gecisizlendi "
     "gecistiklandi odulverildi ozelacildi ozelkapatildi ozeltiklandi"},
    {From::Float, "kar zarar"},
    {From::Int, "toplamislem"},
    {From::Special, "token"},
    {From::File,
     "giyotini giyotink giyotiny koprui kopruk kopruy gokdeleni gokdelenk gokdeleny kacisi kacisk kacisy cemberi "
     "cemberk cembery firlati firlatk firlaty renki renkk renky hirsizi hirsizk hirsizy duvari duvark duvary kulei "
     "kulek kuley dunyai dunyak dunyay yilani yilank yilany sudokui sudokuk giyotinskor kopruskor gokdelenskor "
     "kacisskor cemberskor firlatskor renkskor hirsizskor duvarskor kuleskor dunyaskor yilanskor"},
    {From::Special, "uid platform"},
    {From::Int,
     "reklamYedek jetonYedek renklibloklari bouncei kuppatlati blok9i:9bloki uzaykupui pinponi toplariyakalai "
     "buzziplati kamyoni basketi sonsuzengeli renklikosui linesi renklibloklarskor 9blokskor kuppatlatskor "
     "pinponskor uzaykupuskor buzziplatskor toplariyakalaskor basketskor kamyonskor linesskor renklikosuskor "
     "sonsuzengelskor bounceskor"},
};

std::string special(const Behaviour& menu, const PlayerData& player, std::string_view key) {
    const Settings& settings = menu.settings();
    if (key == "id") return std::to_string(userId(menu));
    if (key == "tarih") return player.tarih;
    if (key == "token") return settings.get(key::token);
    if (key == "uid") return kept<DontDestroy>(menu).uid;
    // Any name not matched above ends up here, so a new special entry needs its own branch before
    // this line.
    return settings.get(key::platform);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> statisticsPairs(const Behaviour& menu, const PlayerData& player) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const Platform& platform = menu.platform();
    for (const Run& run : upload) {
        for (const std::string& entry : text::split(run.keys, ' ')) {
            const std::size_t colon = entry.find(':');
            // For "dinizork:dinozork" the colon is at index 8, so the key is "dinizork" and the
            // value is looked up as "dinozork". Without a colon, find returns npos and substr
            // takes the whole entry, which makes key and name the same.
            const std::string key = entry.substr(0, colon);
            const std::string name = colon == std::string::npos ? entry : entry.substr(colon + 1);
            std::string value;
            switch (run.from) {
                case From::File: value = std::to_string(player.integer(name)); break;
                case From::Float: value = platform.device.formatNumber(platform.settings.get(FloatKey{name})); break;
                case From::Int: value = std::to_string(platform.settings.get(IntKey{name})); break;
                case From::Special: value = special(menu, player, name); break;
            }
            // Appending to a vector keeps the order of the table, on which the server relies.
            pairs.emplace_back(key, std::move(value));
        }
    }
    return pairs;
}

// The callbacks are taken by value so that they live in the coroutine across the wait. The menu is
// only a reference, and it is not used once the reply has arrived.
Sequence guncelleCheck(const Behaviour& menu, UploadAnswers answers) {
    const PlayerFile file(menu.platform());
    // This copy only feeds the checks and the query and is not written back; the mark is cleared
    // later through a fresh read.
    const std::optional<PlayerData> player = file.read();
    // The file is read before the online test, so a missing record is logged even on an offline
    // device.
    if (!player || !online(menu) || player->guncelleme != 1) co_return;

    Request upload = request(menu, Server::Second, "t1a2/vg3.php");
    for (const auto& [key, value] : statisticsPairs(menu, *player)) upload.with(key, value);
    const Reply reply = co_await upload.send();
    if (!reply.ok()) {
        // Both callbacks may be left empty, so each is tested before it is called.
        if (answers.failed) answers.failed();
        co_return;
    }
    const std::string answer = reply.strippedList()[0];
    // An answer other than "0" or "1" passes both tests and changes nothing.
    if (answer == "0" && answers.newDay) answers.newDay();
    // Counters written while the request was under way stay as they are now.
    if (answer == "1") file.change([](PlayerData& record) { record.guncelleme = 0; });
}

}  // namespace tembarol
