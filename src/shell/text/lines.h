/*
 * Gives names to positions in the language files, so that a screen asks for line::loading and not
 * for 4. A Line carries nothing but its number; contentText supplies the lines of the player's
 * file, and languageLine and fillLabels use the number as the index into them. The same numbers
 * serve every language, so a text has to stand at the same place in each file, and inserting or
 * removing a line there moves each later text away from its name. The groups follow the screens,
 * not the numbers, so a gap in one group often belongs to another.
 */
#pragma once

namespace tembarol {

/// A text's place in the language files `ulke/<dil>.txt`, counted from 0.
struct Line {
    // Used unchanged as the index into Fields: `support`, with 2, is the third line of a file.
    // Having a type of its own lets LabelText tell a named line from a bare number or a fixed
    // text.
    int number;
};

/// Every line that a screen shows. The files leave the other lines empty.
namespace line {

// Shared by many screens
inline constexpr Line support{2};
inline constexpr Line howToPlay{3};
inline constexpr Line loading{4};
// Falls between the account settings, which end at 84, and the leaderboards, which begin at 86.
// Several shared lines fill such a gap, so look here before taking a number for unused.
inline constexpr Line requestFailed{85};
inline constexpr Line pointsUnit{91};  ///< Follows a number.
inline constexpr Line wrongCheckCode{121};
// Stands among the login lines, which step from 127 to 129 around it.
inline constexpr Line emptyField{128};
inline constexpr Line checking{135};
// Separates the farm market's descriptions, which end at 175, from `purchasing` at 177.
inline constexpr Line pleaseWait{176};
inline constexpr Line pointsCaption{180};  ///< Stands before " :" and a number.

// Entry screen
inline constexpr Line welcome{1};

// Main menu: buttons and top bar
inline constexpr Line games{22};
inline constexpr Line tasks{23};
inline constexpr Line leaders{24};
inline constexpr Line prizeWheel{25};
inline constexpr Line giftWorkshop{26};
inline constexpr Line settings{27};
inline constexpr Line help{28};
inline constexpr Line exit{29};
inline constexpr Line farm{30};
inline constexpr Line friends{31};
// The step from 31 to 37 leaves out 32 to 36, which are the names of the five levels.
inline constexpr Line balance{37};
inline constexpr Line tokens{38};
// Far from the other menu lines: it follows the last daily score description, 337, and comes
// before the shell's own block, which starts at 339.
inline constexpr Line allGames{338};

// Main menu: panels
inline constexpr Line inviteFriends{39};
inline constexpr Line copyLink{40};
inline constexpr Line copied{41};
inline constexpr Line share{42};
inline constexpr Line earnings{43};
inline constexpr Line ownEarnings{44};
inline constexpr Line referralEarnings{45};
inline constexpr Line totalEarnings{46};
inline constexpr Line update{47};
inline constexpr Line referrals{48};  ///< Also heads the referrals page, before their number.
inline constexpr Line updatePrompt{49};
// The panels go on at 291, because 50, the number after `updatePrompt`, is already the title of
// the tasks page.
inline constexpr Line ok{291};
inline constexpr Line exitPrompt{292};
inline constexpr Line dailyBonus{293};
inline constexpr Line dailyBonusEarning{294};
inline constexpr Line dailyBonusGoal{295};
inline constexpr Line dailyBonusReward{296};
inline constexpr Line registerPrompt{297};
inline constexpr Line firstVisitTitle{298};
inline constexpr Line firstVisitPoints{299};
inline constexpr Line firstVisitBundles{300};

// Levels
inline constexpr Line level1{32};
// The names rise with the level: level n is on 31 + n, so level 2 has 33 and level 5 has 36.
inline constexpr Line level2{33};
inline constexpr Line level3{34};
inline constexpr Line level4{35};
inline constexpr Line level5{36};
inline constexpr Line levelsTitle{219};
inline constexpr Line levelsIntro{220};
// The descriptions run the other way from the names: level n is on 228 - n, so level 1 has 227 and
// level 5 has 223. Counting up from this line would leave the group and reach `wheelTitle` at 228.
inline constexpr Line level1Info{227};
inline constexpr Line level2Info{226};
inline constexpr Line level3Info{225};
inline constexpr Line level4Info{224};
inline constexpr Line level5Info{223};

// Games: result panel and counters
inline constexpr Line playAgain{202};
inline constexpr Line mainMenu{203};
inline constexpr Line roundOver{204};  ///< Shown above `anotherRound`, after a win and a loss alike.
inline constexpr Line anotherRound{205};
// The step from 205 to 212 leaves out 206 to 211, which belong to the number guess.
inline constexpr Line friendsScores{212};
inline constexpr Line score{213};
inline constexpr Line timeUp{214};
inline constexpr Line bombHit{215};
inline constexpr Line newGame{216};
inline constexpr Line best{217};
inline constexpr Line gameOver{218};

// Number guess
inline constexpr Line guessIntro{206};
inline constexpr Line guessInvitation{207};
inline constexpr Line guessWrong{208};  ///< Follows the guess and a blank.
inline constexpr Line guessHigher{209};
inline constexpr Line guessLower{210};
inline constexpr Line guessRight{211};

// Single-spin prize wheel
inline constexpr Line wheelTitle{228};
inline constexpr Line spin{229};
inline constexpr Line spinsLeft{230};
inline constexpr Line noSpins{231};
inline constexpr Line wheelHint{232};
inline constexpr Line wheelOffline{233};
inline constexpr Line wheelClose{234};
// Does not follow `wheelClose` directly: 234 is the last of the general wheel texts, 235 has no
// name, and the lines for a win take 236 to 240.
inline constexpr Line wheelWon005{236};
inline constexpr Line wheelWon015{237};
inline constexpr Line wheelWon025{238};
inline constexpr Line wheelWon050{239};
inline constexpr Line wheelWonTokens{240};

// Withdrawal form
inline constexpr Line firstName{242};
inline constexpr Line surname{243};
inline constexpr Line address{244};
// 245 and 248 have no names in this list, so the form cannot be filled by counting up from
// `firstName`: the fourth text is 246, not 242 + 3.
inline constexpr Line sendRequest{246};
inline constexpr Line withdrawalClosed{247};
inline constexpr Line withdrawalSent{249};
inline constexpr Line withdrawalFollowUp{250};
inline constexpr Line withdrawalIncomplete{251};

// Farm
inline constexpr Line market{154};
// Between `market` at 154 and this line lie the item descriptions, 155 to 175, and the shared
// `pleaseWait` at 176.
inline constexpr Line purchasing{177};
inline constexpr Line villageOffer{178};
inline constexpr Line villageNeedsPoints{179};
// The farm's own texts resume here, after the shared `pointsCaption` at 180 and the item names at
// 182 to 191.
inline constexpr Line buy{192};
inline constexpr Line purchasePrompt{193};
inline constexpr Line transferHint{194};
inline constexpr Line cancel{195};
inline constexpr Line bank{196};
inline constexpr Line notifications{197};  ///< Also the title of the notifications page.
inline constexpr Line noNotifications{198};
inline constexpr Line transfer{199};
inline constexpr Line buyVillage{200};
inline constexpr Line farmGuide{201};
inline constexpr Line itemExpiry{290};  ///< Stands above the text that the server keeps for an owned item.

// Farm market: a card's description is `itemFeatures`, the item's info and its yield, one below the other
inline constexpr Line itemFeatures{155};
// The ten item names run without a gap from here to `factory` at 191, in the order in which they
// are declared.
inline constexpr Line wheat{182};
// An item's yield is always the line after its info. For the first five items the info is on 166 +
// 2 * (name - 182): corn is named on 184, so its info is on 170 and its yield on 171.
inline constexpr Line wheatInfo{166};
inline constexpr Line wheatYield{167};
inline constexpr Line carrot{183};
inline constexpr Line carrotInfo{168};
inline constexpr Line carrotYield{169};
inline constexpr Line corn{184};
inline constexpr Line cornInfo{170};
inline constexpr Line cornYield{171};
inline constexpr Line scarecrow{185};
inline constexpr Line scarecrowInfo{172};
inline constexpr Line scarecrowYield{173};
inline constexpr Line dog{186};
inline constexpr Line dogInfo{174};
inline constexpr Line dogYield{175};
inline constexpr Line chicken{187};
// The info lines jump back here, although the names run on. For the last five items the info is on
// 156 + 2 * (name - 187): cow is named on 188, so its info is on 158. One formula for all ten
// items would give wrong texts.
inline constexpr Line chickenInfo{156};
inline constexpr Line chickenYield{157};
inline constexpr Line cow{188};
inline constexpr Line cowInfo{158};
inline constexpr Line cowYield{159};
inline constexpr Line fishingNet{189};
inline constexpr Line fishingNetInfo{160};
inline constexpr Line fishingNetYield{161};
inline constexpr Line fisherman{190};
inline constexpr Line fishermanInfo{162};
inline constexpr Line fishermanYield{163};
inline constexpr Line factory{191};
inline constexpr Line factoryInfo{164};
inline constexpr Line factoryYield{165};

// Tasks page, in row order
inline constexpr Line tasksTitle{50};
// The first seventeen rows are consecutive, from 51 to 67, so up to `taskFruitSlicing` a row
// counted from 0 is on 51 + row.
inline constexpr Line taskSeventhQuestion{51};
inline constexpr Line taskDoubleJoker{52};
inline constexpr Line taskAnswers250{53};
inline constexpr Line taskAnswers500{54};
inline constexpr Line taskAnswers1000{55};
inline constexpr Line taskHangman30{56};
inline constexpr Line taskHangman75{57};
inline constexpr Line taskMemory{58};
inline constexpr Line taskQuickAddition{59};
inline constexpr Line taskNumberGuess{60};
inline constexpr Line taskThreeCups{61};
inline constexpr Line taskBird{62};
inline constexpr Line taskMole{63};
inline constexpr Line taskDino{64};
inline constexpr Line taskBlockStacking{65};
inline constexpr Line task2048{66};
inline constexpr Line taskFruitSlicing{67};
// The consecutive run ends with the row above, and 68 has no name here. This row and the five
// after it take 307 to 312, so a row's number can no longer be worked out from its position alone.
inline constexpr Line taskBlade{307};
inline constexpr Line taskBridge{308};
inline constexpr Line taskStackTower{309};
inline constexpr Line taskBombEscape{310};
inline constexpr Line taskRingOrbit{311};
inline constexpr Line taskLaunch{312};
// 313 to 320 are names and descriptions of the daily scores, so these two rows continue at 321 and
// 322.
inline constexpr Line taskColorRain{321};
inline constexpr Line taskThief{322};
// The last four rows take 330 to 333. The same four games have their names on 325 to 328 and their
// descriptions on 334 to 337.
inline constexpr Line taskDodging{330};
inline constexpr Line taskColorTower{331};
inline constexpr Line taskPlanetDefence{332};
inline constexpr Line taskSnake{333};

// Login
inline constexpr Line userName{122};
inline constexpr Line password{123};
inline constexpr Line logIn{124};
inline constexpr Line signUp{125};
inline constexpr Line forgotPassword{126};
inline constexpr Line updateRequired{127};
// 128 is the shared `emptyField`, which is why the login texts go on at 129.
inline constexpr Line wrongLogin{129};
inline constexpr Line serverSlow{130};
inline constexpr Line loggedIn{131};
inline constexpr Line accountBlocked{132};
inline constexpr Line maintenance{133};
inline constexpr Line offlineName{134};  ///< The name of a player who enters without an account.
// Stands alone at 288, after the language picker's last line and before `chooseAvatar`; the other
// login texts end at 134.
inline constexpr Line otherDevice{288};

// Registration
inline constexpr Line email{136};
// Registration runs from 136 to 147 without a gap, and the password reset follows at once from 148
// to 153. A text added to either group needs a number from elsewhere.
inline constexpr Line createAccount{137};
inline constexpr Line signUpHintName{138};
inline constexpr Line signUpHintPassword{139};
inline constexpr Line signUpHintEmail{140};
inline constexpr Line signUpHintSecrecy{141};
inline constexpr Line nameTaken{142};
inline constexpr Line emailTaken{143};
inline constexpr Line signUpFailed{144};
inline constexpr Line signedUp{145};
inline constexpr Line invalidEmail{146};           ///< Registration code "5".
inline constexpr Line invalidNameOrPassword{147};  ///< Registration code "6".

// Password reset
inline constexpr Line resetEmail{148};
inline constexpr Line resetCheckCode{149};
inline constexpr Line resetSend{150};
inline constexpr Line resetHintEmail{151};
inline constexpr Line resetHintCode{152};
inline constexpr Line resetSent{153};

// Account settings
inline constexpr Line changePassword{78};
inline constexpr Line currentPassword{79};
inline constexpr Line newPassword{80};
inline constexpr Line updating{81};
inline constexpr Line deleteAccount{82};
inline constexpr Line verifyAccount{83};
inline constexpr Line advertSettings{84};

// Avatar picker
inline constexpr Line chooseAvatar{289};

// Contact form
inline constexpr Line contactTitle{113};
// The form's lines run from 113 to 120, and the shared `wrongCheckCode` follows them at 121.
inline constexpr Line subject{114};
inline constexpr Line message{115};
inline constexpr Line checkCode{116};
inline constexpr Line send{117};
inline constexpr Line liveSupport{118};
inline constexpr Line contactIncomplete{119};
inline constexpr Line messageSent{120};

// Leaderboards and daily scores
inline constexpr Line overallRanking{86};
inline constexpr Line dailyScores{87};
inline constexpr Line leaderboardTitle{88};
inline constexpr Line yourScore{89};  ///< Ends in a blank, so a number can follow at once.
inline constexpr Line runnersUp{90};
// 91, between `runnersUp` and this line, is the shared `pointsUnit`.
inline constexpr Line noNetwork{92};
inline constexpr Line player{93};
inline constexpr Line dailyScoresTitle{108};
inline constexpr Line yourRank{109};
inline constexpr Line dailyHintChoose{110};
inline constexpr Line dailyHintUpload{111};
inline constexpr Line dailyHintReset{112};

// Daily scores: each game's name and description
inline constexpr Line arenaName{8};
// In the first thirteen games the descriptions run from 95 to 107 in the order declared here, but
// the names on 8 to 20 do not. No fixed distance joins the two: arena goes from 8 to 95, which is
// 87, and hangman from 10 to 96, which is 86.
inline constexpr Line arenaInfo{95};
inline constexpr Line hangmanName{10};
inline constexpr Line hangmanInfo{96};
inline constexpr Line pictureWordName{9};
inline constexpr Line pictureWordInfo{97};
inline constexpr Line numberGuessName{13};
inline constexpr Line numberGuessInfo{98};
inline constexpr Line memoryName{11};
inline constexpr Line memoryInfo{99};
inline constexpr Line threeCupsName{14};
inline constexpr Line threeCupsInfo{100};
inline constexpr Line moleName{16};
inline constexpr Line moleInfo{101};
inline constexpr Line dinoName{17};
inline constexpr Line dinoInfo{102};
inline constexpr Line quickAdditionName{12};
inline constexpr Line quickAdditionInfo{103};
inline constexpr Line blockStackingName{18};
inline constexpr Line blockStackingInfo{104};
inline constexpr Line birdName{15};
inline constexpr Line birdInfo{105};
inline constexpr Line fruitSlicingName{20};
inline constexpr Line fruitSlicingInfo{106};
inline constexpr Line game2048Name{19};
inline constexpr Line game2048Info{107};
inline constexpr Line bladeName{301};
// For this game and the next five the description is 12 after the name, as 301 and 313 show, and
// the task text is 6 after it, on 307.
inline constexpr Line bladeInfo{313};
inline constexpr Line bridgeName{302};
inline constexpr Line bridgeInfo{314};
inline constexpr Line ringOrbitName{305};
inline constexpr Line ringOrbitInfo{317};
inline constexpr Line bombEscapeName{304};
inline constexpr Line bombEscapeInfo{316};
inline constexpr Line stackTowerName{303};
inline constexpr Line stackTowerInfo{315};
inline constexpr Line launchName{306};
inline constexpr Line launchInfo{318};
inline constexpr Line colorRainName{319};
// Here the distance changes to 4, from 319 to 323, and the same holds for `thiefInfo`. The lines
// between are the two thief and color rain task texts and the thief's name.
inline constexpr Line colorRainInfo{323};
inline constexpr Line thiefName{320};
inline constexpr Line thiefInfo{324};
inline constexpr Line dodgingName{325};
// From here to `snakeInfo` the description is 9 after the name, as in 325 and 334.
inline constexpr Line dodgingInfo{334};
inline constexpr Line colorTowerName{326};
inline constexpr Line colorTowerInfo{335};
inline constexpr Line planetDefenceName{327};
inline constexpr Line planetDefenceInfo{336};
inline constexpr Line snakeName{328};
inline constexpr Line snakeInfo{337};

// Language picker: each choice speaks to its own players, and is always read from the Turkish file
inline constexpr Line aboutTurkey{252};
// languageLine picks its file by the stored code, so it would take these from the Turkish file
// only while that code is "tr". For any other player the lines have to come from the path that
// textPath gives for "tr".
inline constexpr Line aboutAzerbaijan{253};
inline constexpr Line aboutBosnia{254};
inline constexpr Line aboutRussia{255};
inline constexpr Line aboutGermany{256};
inline constexpr Line aboutItaly{257};
inline constexpr Line aboutEnglish{258};
// 259 and 260 have no names, so the numbers step from 258 to 261. An index into the picker's
// choices cannot be taken as an offset in this list of names.
inline constexpr Line aboutIndia{261};
inline constexpr Line aboutChina{262};
inline constexpr Line aboutSweden{263};
inline constexpr Line aboutCroatia{264};
inline constexpr Line aboutSerbia{265};
inline constexpr Line aboutFrance{266};
inline constexpr Line aboutJapan{267};
inline constexpr Line aboutBrazil{268};
inline constexpr Line aboutBulgaria{269};
inline constexpr Line aboutSpanish{270};
// 271 has no name either; from here on the numbers rise by one to 287.
inline constexpr Line aboutNorway{272};
inline constexpr Line aboutNetherlands{273};
inline constexpr Line aboutFinland{274};
inline constexpr Line aboutKorea{275};
inline constexpr Line aboutPoland{276};
inline constexpr Line aboutUzbekistan{277};
inline constexpr Line aboutTurkmenistan{278};
inline constexpr Line aboutSingapore{279};
inline constexpr Line aboutAlbania{280};
inline constexpr Line aboutRomania{281};
inline constexpr Line aboutIreland{282};
inline constexpr Line aboutDenmark{283};
inline constexpr Line aboutBelgium{284};
inline constexpr Line aboutThailand{285};
inline constexpr Line aboutArgentina{286};
inline constexpr Line aboutLuxembourg{287};

// Shell: texts of the menu's own layout, the game list, the launcher and the sample adverts
inline constexpr Line pendingPoints{339};
// The shell's block is unbroken from 339 to 375, directly before the games' titles at 376.
inline constexpr Line gamesWaiting{340};
inline constexpr Line onlineDuel{341};
inline constexpr Line mysteryChest{342};
inline constexpr Line treasureMap{343};
inline constexpr Line racePredictions{344};
inline constexpr Line calendar{345};
inline constexpr Line events{346};
inline constexpr Line more{347};
inline constexpr Line findFriends{348};
inline constexpr Line myInvites{349};
inline constexpr Line chat{350};
inline constexpr Line news{351};
inline constexpr Line horoscope{352};
inline constexpr Line inviteNote{353};
inline constexpr Line villageEarnings{354};
inline constexpr Line villageProfit{355};
inline constexpr Line villagePoints{356};
inline constexpr Line gamePoints{357};
inline constexpr Line createYourAccount{358};
inline constexpr Line newVersion{359};
inline constexpr Line logOut{360};
inline constexpr Line arcadeHall{361};
inline constexpr Line advertsEvery{362};
inline constexpr Line gamesUnit{363};
inline constexpr Line advertsNowBefore{364};
inline constexpr Line advertsNowAfter{365};
inline constexpr Line advertsChosen{366};
inline constexpr Line advertTag{367};
inline constexpr Line sampleBanner{368};
inline constexpr Line sampleAdvertNote{369};
inline constexpr Line rewardedAdvert{370};
inline constexpr Line appOpenAdvert{371};
inline constexpr Line interstitialAdvert{372};
inline constexpr Line takeRewardAndClose{373};
inline constexpr Line close{374};
inline constexpr Line seeNow{375};
/// The games' names follow this one, in the order of the game registry.
inline constexpr Line firstGameTitle{376};

// Friends' best scores
/// The games' names in the friends' scores, in the order of the game registry; empty for a game without them.
inline constexpr Line firstOverlayName{416};
// Leaves 40 lines, 416 to 455, for the names that start at `firstOverlayName`. A longer list of
// games would run into this text.
inline constexpr Line friendsBestIn{456};
inline constexpr Line friendsBestTitle{457};
inline constexpr Line noFriendsYet{458};
inline constexpr Line inviteThem{459};
inline constexpr Line scoresFailed{460};
inline constexpr Line checkConnection{461};

// Entry screen, while it signs in
inline constexpr Line signingIn{462};
inline constexpr Line continuingOffline{463};
inline constexpr Line noAccount{464};
inline constexpr Line noAccountNote{465};

// The advert manager's wait while it banks a bundle
inline constexpr Line bankingPoints{466};

// The main menu's guest profile and its failure
inline constexpr Line people{467};
inline constexpr Line inviteYourFriend{468};
// The highest number in the list. As numbers count from 0, a language file needs at least 470
// lines to hold every named text.
inline constexpr Line somethingWentWrong{469};

}  // namespace line
}  // namespace tembarol
