#include "ads/TranslationTable.h"

namespace hs {

namespace {

// lan_0 … lan_45. Column 0 is the caption the scene shows in Chinese where the
// row is that caption; buttons take column 1 in every other language, titles
// and captions the player's own column, so each cell is sized for its label.
constexpr std::array<TranslationRow, kTranslationRowCount> kRows{{
    // 0: the menu's free-coin button
    {"免费蛇币", "Free coin", "Бесплатная монета", "Pièce de monnaie gratuite", "Freie Münze", "عملة حرة", "Koin gratis", "Moneda gratis"},
    // 1: the menu's best-score caption
    {"最高长度", "The best score", "Лучший счёт", "Meilleur score", "Bestleistung", "أفضل نتيجة", "Skor terbaik", "Mejor puntuación"},
    // 2: the start button
    {"开始游戏", "start", "Старт", "Jouer", "Start", "ابدأ", "Mulai", "Empezar"},
    // 3: the bigger-start video offer
    {"大体型开局", "Get a bigger initial volume by watching the video", "Посмотри видео и начни крупнее",
     "Regarde une vidéo pour commencer plus grand", "Video ansehen und größer starten", "شاهد الفيديو لتبدأ بحجم أكبر",
     "Tonton video untuk mulai lebih besar", "Mira el vídeo y empieza más grande"},
    // 4: the menu's ghost booster label
    {"幽灵", "ghost", "Призрак", "Fantôme", "Geist", "شبح", "Hantu", "Fantasma"},
    // 5: the menu's double-grow booster label
    {"2倍", "2 times", "Рост ×2", "Croissance ×2", "Wachstum ×2", "نمو ×2", "Tumbuh ×2", "Crecer ×2"},
    // 6: the menu's boosters button, the booster pop-up's title
    {"道具", "The props", "Бонусы", "Les accessoires", "Die Requisiten", "الأدوات", "Item", "Objetos"},
    // 7: the menu's skins button, the skin panel's title
    {"皮肤", "The skin", "Скины", "Apparences", "Skins", "المظاهر", "Skin", "Aspectos"},
    // 8: a skin tile's use button
    {"使用", "use", "Надеть", "Porter", "Anlegen", "استخدام", "Pakai", "Usar"},
    // 9: the free-coin confirmation's cancel, a skin tile's take-off button
    {"取消", "cancel", "Снять", "Retirer", "Ablegen", "إلغاء", "Lepas", "Quitar"},
    // 10: the premium shelf of the skin panel
    {"购买解锁", "Buy the unlock", "Купить", "Acheter", "Freikaufen", "شراء للفتح", "Beli untuk buka", "Comprar"},
    // 11: the veteran shelf of the skin panel
    {"升级解锁", "Upgrade to unlock", "Открыть за уровень", "Monte de niveau", "Aufsteigen", "ارتقِ للفتح", "Naik level", "Sube de nivel"},
    // 12: not shown
    {"等级", "level", "уровень", "niveau", "Stufe", "المستوى", "level", "nivel"},
    // 13: the HUD's length caption
    {"长度", "The length of the", "Длина", "Longueur", "Länge", "الطول", "Panjang", "Longitud"},
    // 14: the revive pop-up's title
    {"你被吃了！", "You were eaten!", "Тебя съели!", "Tu as été mangé !", "Du wurdest gegessen!", "لقد أكلت!", "Anda dimakan!", "¡Te comieron!"},
    // 15: the revive pop-up's first line
    {"立即复活再战", "Resurrect the fight now", "Вернись в бой", "Reviens au combat", "Zurück in den Kampf", "عُد إلى القتال الآن",
     "Bangkit dan bertarung", "Vuelve a la lucha"},
    // 16: the revive pop-up's second line
    {"并复活到本局最大长度", "Also resurrected to the maximum length of the board", "с лучшей длиной за матч",
     "avec ta meilleure longueur", "mit deiner besten Länge", "بأطول طول بلغته في الجولة", "dengan panjang terbaikmu",
     "con tu mejor longitud"},
    // 17: not shown
    {"立即复活", "Immediately resurrection", "Воскреснуть", "Revivre", "Wiederbeleben", "إحياء فوري", "Bangkit", "Revivir"},
    // 18: not shown
    {"不了，谢谢", "No, thanks", "Нет, спасибо", "Non merci", "Nein, danke", "لا، شكرًا", "Tidak, terima kasih", "No, gracias"},
    // 19: not shown
    {"2倍发育", "2 times development", "Двойной рост", "Croissance double", "Doppeltes Wachstum", "نمو مضاعف", "Tumbuh ganda",
     "Crecimiento doble"},
    // 20: the titles of the double-experience, level and free-coin pop-ups
    {"恭喜！", "Congratulations!", "Поздравляем!", "Félicitations !", "Glückwunsch!", "تهانينا!", "Selamat!", "¡Felicidades!"},
    // 21: the double-experience pop-up's line
    {"你获得了", "Have you obtained", "Вы получили", "Tu as obtenu", "Du hast erhalten", "لقد حصلت على", "Kamu mendapat", "Has obtenido"},
    // 22: the word after an experience amount
    {"经验", "experience", "опыта", "expérience", "Erfahrung", "خبرة", "pengalaman", "experiencia"},
    // 23: the double-experience video button
    {"双倍经验", "Double experience", "Двойной опыт", "Double expérience", "Doppelte Erfahrung", "خبرة مضاعفة", "Pengalaman ganda",
     "Experiencia doble"},
    // 24: the confirm buttons of the double-experience and free-coin pop-ups
    {"确定", "determine", "Принять", "Valider", "Bestätigen", "تأكيد", "Oke", "Aceptar"},
    // 25: the launch overlay's caption
    {"加载中…", "The world is producing...", "Мир создаётся...", "Création du monde...", "Die Welt entsteht...",
     "جارٍ إنشاء العالم...", "Dunia sedang dibuat...", "Creando el mundo..."},
    // 26: the booster pop-up's ghost title
    {"幽灵道具", "Ghost props", "Бонус «Призрак»", "Bonus fantôme", "Geist-Extra", "أداة الشبح", "Item hantu", "Objeto fantasma"},
    // 27: the booster pop-up's double-grow title
    {"成长道具", "The growth of props", "Бонус роста", "Bonus croissance", "Wachstums-Extra", "أداة النمو", "Item tumbuh",
     "Objeto de crecimiento"},
    // 28: the booster video offer
    {"观看视频", "Watch the video", "Смотреть видео", "Voir la vidéo", "Video ansehen", "شاهد الفيديو", "Tonton video", "Ver el vídeo"},
    // 29: before the remaining-videos count
    {"剩余（", "The remaining", "Осталось", "Restant", "Übrig", "المتبقي", "Tersisa", "Quedan"},
    // 30: the score caption of the statistics pop-up and the HUD
    {"长度", "Your score", "Ваш счёт", "Ton score", "Dein Punktestand", "نتيجتك", "Skormu", "Tu puntuación"},
    // 31: the statistics pop-up's mass eaten
    {"吃掉", "Consuming weight", "Съедено массы", "Masse mangée", "Gefressene Masse", "الكتلة المأكولة", "Massa dimakan", "Masa comida"},
    // 32: the statistics pop-up's opponents eaten
    {"击败", "Devour enemies:", "Съедено врагов:", "Ennemis dévorés :", "Gefressene Gegner:", "الأعداء المفترسون:", "Musuh dimakan:",
     "Enemigos devorados:"},
    // 33: the statistics pop-up's survival time
    {"存活时间：", "Inventory time:", "Время инвентаризации:", "Temps d’inventaire :", "Lagerzeit:", "وقت الجرد:", "Waktu persediaan:",
     "Tiempo de inventario:"},
    // 34: the statistics pop-up's title
    {"本局结束", "Data statistics", "Статистика", "Statistiques", "Statistik", "الإحصائيات", "Statistik", "Estadísticas"},
    // 35: the booster video offer at the day's limit
    {"明天再来\n\t\t看吧！", "Check back tomorrow!", "Приходите завтра!", "Revenez demain !", "Morgen wieder!", "عد غدًا!", "Kembali besok!",
     "¡Vuelve mañana!"},
    // 36: the default nickname (the English column, in every language)
    {"小角蛇", "Little Horn", "Рожок", "Petite Corne", "Hörnchen", "قرن صغير", "Tanduk Kecil", "Cuernito"},
    // 37: the game's title, not shown
    {"角蛇竞技场", "Horn Snake Arena", "Арена рогатых змей", "Arène des serpents cornus", "Hornschlangen-Arena", "ساحة الأفعى ذات القرن",
     "Arena Ular Bertanduk", "Arena de serpientes cornudas"},
    // 38: the ghost booster's description
    {"30秒内无敌，谁也咬不到你", "30 seconds invincible", "30 секунд неуязвимости", "Invincible 30 secondes", "30 Sekunden unverwundbar",
     "لا تُقهر لمدة 30 ثانية", "Kebal selama 30 detik", "Invencible 30 segundos"},
    // 39: the double-grow booster's description
    {"30秒内成长速度×2", "Growth rate X2 in 30 seconds", "Рост ×2 на 30 секунд", "Croissance ×2 pendant 30 s",
     "30 Sekunden doppeltes Wachstum", "سرعة النمو ×2 لمدة 30 ثانية", "Tumbuh ×2 selama 30 detik", "Crecimiento ×2 durante 30 s"},
    // 40: the level pop-up's description
    {"升级解锁了新皮肤！", "You unlocked a level to unlock the skin", "Открыт новый скин!", "Nouvelle apparence débloquée !",
     "Neuer Skin freigeschaltet!", "فتحت مظهرًا جديدًا!", "Skin baru terbuka!", "¡Nuevo aspecto desbloqueado!"},
    // 41: the level pop-up's reward captions
    {"奖励", "Reward", "Награда", "Récompense", "Belohnung", "المكافأة", "Hadiah", "Recompensa"},
    // 42: the level pop-up's next-skin caption
    {"下个皮肤", "Next skin rating required", "Следующий скин", "Prochaine apparence", "Nächster Skin", "المظهر التالي", "Skin berikutnya",
     "Siguiente aspecto"},
    // 43: the free-coin confirmation's text
    {"你想要获得25枚蛇币吗？", "Do you want to get 25 snake COINS?", "Вы хотите получить 25 змей COINS?",
     "Voulez-vous obtenir 25 pièces de serpent?", "Möchten Sie 25 Schlange COINS erhalten?", "هل تريد الحصول على 25 قطعة نقدية ثعبان؟",
     "Apakah Anda ingin mendapatkan 25 koin ular?", "¿Quieres obtener 25 MONEDAS de serpiente?"},
    // 44: the level pop-up's caption
    {"新等级！", "New level!", "Новый уровень!", "Nouveau niveau !", "Neues Level!", "مستوى جديد!", "Level baru!", "¡Nuevo nivel!"},
    // 45: the coin panel's title
    {"蛇币", "Snake currency", "Змеиные монеты", "Pièces de serpent", "Schlangenmünzen", "عملة الأفعى", "Koin ular", "Monedas de serpiente"},
}};

// Captions our screens show that no numbered row covers, in OwnRow order.
constexpr std::array<TranslationRow, kOwnRowCount> kOwnRows{{
    // PrivacyTitle: the privacy page's title
    {"隐私政策", "Privacy policy", "Конфиденциальность", "Confidentialité", "Datenschutz", "سياسة الخصوصية", "Kebijakan privasi", "Privacidad"},
    // ExitQuestion: the exit dialog's title
    {"要退出游戏吗？", "Quit the game?", "Выйти из игры?", "Quitter le jeu ?", "Spiel beenden?", "هل تريد الخروج من اللعبة؟", "Keluar dari game?",
     "¿Salir del juego?"},
    // ExitConfirm: the exit dialog's quit button
    {"退出", "Quit", "Выйти", "Quitter", "Beenden", "خروج", "Keluar", "Salir"},
    // ExitCancel: the exit dialog's stay button
    {"取消", "Cancel", "Отмена", "Annuler", "Abbrechen", "إلغاء", "Batal", "Cancelar"},
    // AdTag: the tag over the kit's video and interstitial
    {"广告", "Ad", "Реклама", "Pub", "Werbung", "إعلان", "Iklan", "Anuncio"},
    // Close: the close buttons of the kit overlays, booster pop-up, coin panel and game centre gift
    {"关闭", "Close", "Закрыть", "Fermer", "Schließen", "إغلاق", "Tutup", "Cerrar"},
    // ClaimReward: the kit video's claim button
    {"领取奖励", "Claim reward", "Забрать награду", "Récupérer", "Abholen", "استلم المكافأة", "Ambil hadiah", "Recoger premio"},
    // RewardReady: the kit video's hint once it has played
    {"奖励已就绪", "Reward ready", "Награда готова", "Récompense prête", "Belohnung bereit", "المكافأة جاهزة", "Hadiah siap", "Premio listo"},
    // SecondsToReward: after the seconds left on the kit video's hint
    {" 秒后可领取奖励", " s until your reward", " с до награды", " s avant la récompense", " s bis zur Belohnung", " ثانية حتى المكافأة",
     " detik menuju hadiah", " s para el premio"},
    // MoreGames: the more-games page's title
    {"推荐游戏", "More games", "Другие игры", "Autres jeux", "Weitere Spiele", "ألعاب أخرى", "Game lainnya", "Más juegos"},
    // HouseAdLine: the line under the game's name on our own interstitial
    {"新皮肤上线 · 快来试玩", "New skins are in · Come and play", "Новые скины · Играй", "Nouveaux skins · Viens jouer",
     "Neue Skins · Jetzt spielen", "مظاهر جديدة · العب الآن", "Skin baru · Ayo main", "Nuevos aspectos · ¡A jugar!"},
    // GameCentre: the game centre page's title
    {"游戏中心", "Game centre", "Игровой центр", "Centre de jeux", "Spielecenter", "مركز الألعاب", "Pusat game", "Centro de juegos"},
    // GameCentreLine: the game centre page's line
    {"在游戏中心看排行榜，和好友比一比谁的角蛇最长", "See the leaderboard: whose snake is longest?", "Рейтинг: чья змея длиннее?",
     "Le classement : quel serpent est le plus long ?", "Bestenliste: Wessen Schlange ist am längsten?", "الترتيب: أفعى من هي الأطول؟",
     "Peringkat: ular siapa terpanjang?", "Clasificación: ¿qué serpiente es más larga?"},
    // Enter: the game centre page's open button
    {"进入", "Enter", "Войти", "Entrer", "Öffnen", "دخول", "Masuk", "Entrar"},
    // BrowserFailed: the notice when a web page cannot be opened
    {"无法打开浏览器", "could not open the browser", "Не удалось открыть браузер", "Impossible d’ouvrir le navigateur",
     "Browser ließ sich nicht öffnen", "تعذّر فتح المتصفح", "Tidak dapat membuka browser", "No se pudo abrir el navegador"},
    // Unequip: the take-off button of the skin in use (its Chinese caption; the row-9 button in other languages)
    {"卸下", "Take off", "Снять", "Retirer", "Ablegen", "إزالة", "Lepas", "Quitar"},
    // NotForSale: a skin tile that cannot be bought
    {"暂不出售", "Not for sale", "Не продаётся", "Pas en vente", "Nicht käuflich", "غير متاح للبيع", "Tidak dijual", "No está a la venta"},
    // CoinPanelLineStart: the coin panel's line, before the number of coins
    {"金币不够啦！看一段视频，免费领取 ", "Not enough coins! Watch a video for ", "Мало монет! Посмотри видео и получи ",
     "Pas assez de pièces ! Regarde une vidéo : ", "Zu wenig Münzen! Video ansehen für ", "العملات لا تكفي! شاهد فيديو واحصل على ",
     "Koin kurang! Tonton video, dapatkan ", "¡Faltan monedas! Mira un vídeo y gana "},
    // CoinPanelLineEnd: the coin panel's line, after the number of coins
    {" 金币", " free coins", " монет бесплатно", " pièces offertes", " Münzen gratis", " عملة مجانًا", " koin gratis", " monedas gratis"},
    // GameCentreGiftTitle: the game centre gift pop-up's title
    {"游戏中心礼包", "Game centre gift", "Подарок центра", "Cadeau du centre", "Spielecenter-Geschenk", "هدية مركز الألعاب", "Hadiah pusat game",
     "Regalo del centro"},
    // GameCentreGiftLine: the game centre gift pop-up's line
    {"每天去游戏中心看看，领取幽灵道具和成长道具各一个", "Visit the game centre daily for a ghost and a growth booster",
     "Заходи в центр каждый день за призраком и ростом", "Passe chaque jour au centre : un fantôme et une croissance",
     "Täglich im Spielecenter: je ein Geist- und Wachstums-Extra", "زر مركز الألعاب يوميًا واحصل على أداة شبح وأداة نمو",
     "Kunjungi pusat game tiap hari: item hantu dan tumbuh", "Visita el centro cada día: un fantasma y un crecimiento"},
    // TakeALook: the game centre gift's go button
    {"去看看", "Take a look", "Посмотреть", "Voir", "Ansehen", "ألقِ نظرة", "Lihat", "Ver"},
    // Continue: the statistics pop-up's button
    {"继续", "Continue", "Далее", "Continuer", "Weiter", "متابعة", "Lanjut", "Continuar"},
    // Okay: the buttons of the level and coin pop-ups
    {"好的", "OK", "Хорошо", "D’accord", "Okay", "حسنًا", "Oke", "Vale"},
    // CoinsArrived: the coin pop-up's title
    {"金币到账！", "Coins received!", "Монеты получены!", "Pièces reçues !", "Münzen erhalten!", "وصلت العملات!", "Koin diterima!",
     "¡Monedas recibidas!"},
    // NameHint: the menu's name field before the player types
    {"点这里输入你的名字", "Click to type your name", "Нажми и введи имя", "Clique pour écrire ton nom", "Klicke für deinen Namen",
     "انقر لكتابة اسمك", "Klik untuk isi namamu", "Haz clic y pon tu nombre"},
}};

}  // namespace

const std::array<TranslationRow, kTranslationRowCount>& TranslationRows() { return kRows; }

const std::array<TranslationRow, kOwnRowCount>& OwnRows() { return kOwnRows; }

const TranslationRow& Own(OwnRow row) { return kOwnRows[static_cast<std::size_t>(row)]; }

}  // namespace hs
