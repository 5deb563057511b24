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
    // NameHint: the menu's name field before the player types
    {"点这里输入你的名字", "Click to type your name", "Нажми и введи имя", "Clique pour écrire ton nom", "Klicke für deinen Namen",
     "انقر لكتابة اسمك", "Klik untuk isi namamu", "Haz clic y pon tu nombre"},
    // RewardToast: the store kit's notice when the game centre's gift is granted
    {"恭喜获得奖励", "Reward received!", "Награда получена!", "Récompense reçue !", "Belohnung erhalten!", "تم استلام المكافأة!",
     "Hadiah diterima!", "¡Premio recibido!"},
    // NoVideoToast: the store kit's notice when no video could be shown
    {"暂时无广告请稍后再试", "No video right now, try again later", "Видео пока нет, попробуй позже",
     "Pas de vidéo pour l’instant, réessaie plus tard", "Gerade kein Video, versuch es später", "لا يوجد فيديو الآن، حاول لاحقًا",
     "Belum ada video, coba lagi nanti", "Ahora no hay vídeo, inténtalo más tarde"},
    // HealthNotice: the notice on the launch screen
    {"健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
     "Play healthy\nChoose good games and never pirated ones. Look after yourself and beware of scams.\n"
     "A little play is good for the mind, too much is bad for the body. Plan your time and enjoy life.",
     "Играй с умом\nВыбирай честные игры, а не пиратские. Береги себя и не верь мошенникам.\n"
     "Немного игры полезно, слишком много вредно. Распределяй время и живи полной жизнью.",
     "Jouer sainement\nChoisis de bons jeux, jamais des copies pirates. Prends soin de toi et méfie-toi des arnaques.\n"
     "Un peu de jeu fait du bien, trop de jeu fait du mal. Organise ton temps et profite de la vie.",
     "Gesund spielen\nWähle gute Spiele, keine Raubkopien. Pass auf dich auf und hüte dich vor Betrug.\n"
     "Ein wenig Spielen tut gut, zu viel schadet. Teile deine Zeit ein und genieße das Leben.",
     "العب بصحة\nاختر الألعاب الجيدة ولا تلعب النسخ المقرصنة. اعتنِ بنفسك واحذر الاحتيال.\n"
     "قليل من اللعب ينفع العقل وكثيره يضر الجسد. نظّم وقتك واستمتع بالحياة.",
     "Bermain sehat\nPilih game yang baik, jangan yang bajakan. Jaga dirimu dan waspadai penipuan.\n"
     "Sedikit bermain baik untuk otak, terlalu banyak merusak badan. Atur waktumu dan nikmati hidup.",
     "Juega con salud\nElige buenos juegos y nunca copias piratas. Cuídate y desconfía de los engaños.\n"
     "Jugar un poco es bueno, jugar demasiado hace daño. Organiza tu tiempo y disfruta de la vida."},
    // LevelSuffix: after the level of the next veteran skin on the level pop-up
    {"级", "lvl", "ур.", "niv.", "Lvl.", "مستوى", "lv", "niv."},
    // PrivacyBody: the privacy page's text
    {"角蛇竞技场桌面版只在你的电脑上保存以下内容：\n"
     "\n"
     "一、游戏存档：蛇币、等级与经验、拥有和正在使用的皮肤、道具库存、"
     "每天看视频领取道具的次数、累计观看的视频数、最长长度和你的名字。"
     "它们存在个人资料文件夹里的 SQLite 文件 profile.db 中（Linux 上是 "
     "~/.local/share/HornSnakeStudio/hornsnake/，或用 --profile 指定的文件夹）。\n"
     "\n"
     "二、设置：同一文件夹里的 settings.json，由你自己填写，游戏只读取、不修改。\n"
     "\n"
     "三、日志：同一文件夹里的 hornsnake.log（超过 1 MiB 时改名为 hornsnake.log.1），"
     "记下游戏运行时的提示和错误。\n"
     "\n"
     "四、统计：同一文件夹里的 events.jsonl，一行一件事，记下对局的开始和得分、道具、视频、"
     "皮肤和等级（超过 256 KB 时删去较早的一半），只留在你的电脑上。\n"
     "\n"
     "除此之外，游戏不收集、不上传任何信息。唯一会离开你电脑的，是自家广告的请求："
     "只有在设置 advertServer 填了地址时，游戏才会从那个地址下载一条广告信息和两张图片，"
     "请求里没有你的存档。\n"
     "\n"
     "点“更多游戏”或社交按钮时，游戏请你的浏览器打开对应的网页，之后由浏览器和那个网站负责。"
     "本版的视频和插屏广告都由游戏自己绘制，不连接任何广告网络。\n"
     "\n"
     "删除上面的文件夹，就清除了全部数据。",
     "The desktop edition of Horn Snake Arena keeps only this, on your computer:\n"
     "\n"
     "1. Your progress: coins, level and experience, the skins you own and wear, your boosters, today's booster "
     "videos, the videos watched in all, your best length and your name. They are in profile.db, an SQLite file "
     "in the profile folder (on Linux ~/.local/share/HornSnakeStudio/hornsnake/, or the folder given with --profile).\n"
     "\n"
     "2. Settings: settings.json in the same folder. You write it; the game only reads it.\n"
     "\n"
     "3. The log: hornsnake.log in the same folder (renamed hornsnake.log.1 past 1 MiB), with the game's notes "
     "and errors.\n"
     "\n"
     "4. Statistics: events.jsonl in the same folder, one line per event: matches and scores, boosters, videos, "
     "skins and levels (the older half is dropped past 256 KB). It never leaves your computer.\n"
     "\n"
     "Nothing else is collected or sent. The only thing that leaves your computer is the house advert's request: "
     "only when the advertServer setting holds an address does the game download one advert record and two "
     "pictures from it, and the request carries none of your progress.\n"
     "\n"
     "“More games” and the social button ask your browser to open their page; from there the browser and that "
     "site are in charge. The videos and interstitials of this edition are drawn by the game itself and reach no "
     "advertising network.\n"
     "\n"
     "Deleting the folder above removes all of it.",
     "Настольная версия «Арены рогатых змей» хранит на твоём компьютере только это:\n"
     "\n"
     "1. Прогресс: монеты, уровень и опыт, купленные и надетые скины, бонусы, сегодняшние видео за бонусы, "
     "все просмотренные видео, лучшую длину и твоё имя. Они лежат в profile.db, файле SQLite в папке профиля "
     "(в Linux ~/.local/share/HornSnakeStudio/hornsnake/ или папка из --profile).\n"
     "\n"
     "2. Настройки: settings.json в той же папке. Его пишешь ты, игра только читает.\n"
     "\n"
     "3. Журнал: hornsnake.log в той же папке (после 1 МиБ становится hornsnake.log.1) с заметками и ошибками "
     "игры.\n"
     "\n"
     "4. Статистика: events.jsonl в той же папке, по строке на событие: матчи и очки, бонусы, видео, скины и "
     "уровни (после 256 КБ старшая половина удаляется). Она не покидает компьютер.\n"
     "\n"
     "Больше ничего не собирается и не отправляется. Компьютер покидает только запрос нашей рекламы: лишь когда "
     "в настройке advertServer указан адрес, игра скачивает оттуда одну запись и две картинки, и в запросе нет "
     "твоего прогресса.\n"
     "\n"
     "«Другие игры» и кнопка соцсети просят браузер открыть страницу; дальше отвечают браузер и сайт. Видео и "
     "межстраничная реклама этой версии рисуются самой игрой и не обращаются ни к одной рекламной сети.\n"
     "\n"
     "Удали папку выше, и исчезнет всё.",
     "La version de bureau d’Arène des serpents cornus ne garde que ceci, sur ton ordinateur :\n"
     "\n"
     "1. Ta progression : pièces, niveau et expérience, apparences possédées et portées, bonus, vidéos de bonus du "
     "jour, vidéos vues au total, meilleure longueur et ton nom. Tout est dans profile.db, un fichier SQLite du "
     "dossier de profil (sous Linux ~/.local/share/HornSnakeStudio/hornsnake/, ou le dossier donné par --profile).\n"
     "\n"
     "2. Réglages : settings.json dans le même dossier. Tu l’écris ; le jeu ne fait que le lire.\n"
     "\n"
     "3. Journal : hornsnake.log dans le même dossier (renommé hornsnake.log.1 au-delà de 1 Mio), avec les notes "
     "et erreurs du jeu.\n"
     "\n"
     "4. Statistiques : events.jsonl dans le même dossier, une ligne par événement : parties et scores, bonus, "
     "vidéos, apparences et niveaux (la moitié la plus ancienne est effacée au-delà de 256 Ko). Rien ne quitte ton "
     "ordinateur.\n"
     "\n"
     "Rien d’autre n’est collecté ni envoyé. Seule la demande de notre publicité maison sort de ton ordinateur : "
     "uniquement si le réglage advertServer contient une adresse, le jeu y télécharge une fiche et deux images, "
     "sans rien de ta progression.\n"
     "\n"
     "« Autres jeux » et le bouton social demandent à ton navigateur d’ouvrir leur page ; ensuite, le navigateur "
     "et ce site en répondent. Les vidéos et interstitiels de cette version sont dessinés par le jeu et ne "
     "contactent aucune régie.\n"
     "\n"
     "Supprimer le dossier ci-dessus efface tout.",
     "Die Desktop-Ausgabe der Hornschlangen-Arena speichert nur dies, auf deinem Computer:\n"
     "\n"
     "1. Dein Fortschritt: Münzen, Stufe und Erfahrung, gekaufte und getragene Skins, Extras, die heutigen "
     "Extra-Videos, alle angesehenen Videos, deine beste Länge und dein Name. Sie liegen in profile.db, einer "
     "SQLite-Datei im Profilordner (unter Linux ~/.local/share/HornSnakeStudio/hornsnake/ oder der Ordner aus "
     "--profile).\n"
     "\n"
     "2. Einstellungen: settings.json im selben Ordner. Du schreibst sie, das Spiel liest sie nur.\n"
     "\n"
     "3. Protokoll: hornsnake.log im selben Ordner (ab 1 MiB in hornsnake.log.1 umbenannt) mit Hinweisen und "
     "Fehlern des Spiels.\n"
     "\n"
     "4. Statistik: events.jsonl im selben Ordner, eine Zeile je Ereignis: Runden und Punkte, Extras, Videos, Skins "
     "und Stufen (ab 256 KB fällt die ältere Hälfte weg). Sie verlässt deinen Computer nie.\n"
     "\n"
     "Sonst wird nichts gesammelt oder gesendet. Nur die Anfrage unserer Hauswerbung verlässt den Computer: nur "
     "wenn die Einstellung advertServer eine Adresse enthält, lädt das Spiel dort einen Eintrag und zwei Bilder, "
     "ohne etwas von deinem Fortschritt.\n"
     "\n"
     "„Weitere Spiele“ und der Social-Knopf bitten deinen Browser, ihre Seite zu öffnen; danach sind Browser und "
     "Website zuständig. Videos und Einblendungen dieser Ausgabe zeichnet das Spiel selbst, ohne Werbenetz.\n"
     "\n"
     "Wer den Ordner oben löscht, löscht alles.",
     "تحفظ نسخة سطح المكتب من ساحة الأفعى ذات القرن هذه الأشياء فقط، على حاسوبك:\n"
     "\n"
     "1. تقدّمك: العملات، المستوى والخبرة، المظاهر التي تملكها وترتديها، الأدوات، فيديوهات الأدوات اليوم، "
     "مجموع الفيديوهات المشاهدة، أطول طول واسمك. كلها في profile.db، وهو ملف SQLite في مجلد الملف الشخصي "
     "(على لينكس ~/.local/share/HornSnakeStudio/hornsnake/ أو المجلد المحدد بـ --profile).\n"
     "\n"
     "2. الإعدادات: settings.json في المجلد نفسه. أنت تكتبه، واللعبة تقرؤه فقط.\n"
     "\n"
     "3. السجل: hornsnake.log في المجلد نفسه (يصبح hornsnake.log.1 بعد 1 ميبيبايت) وفيه ملاحظات اللعبة وأخطاؤها.\n"
     "\n"
     "4. الإحصاءات: events.jsonl في المجلد نفسه، سطر لكل حدث: الجولات والنتائج والأدوات والفيديوهات والمظاهر "
     "والمستويات (يُحذف النصف الأقدم بعد 256 كيلوبايت). لا تغادر حاسوبك أبدًا.\n"
     "\n"
     "لا يُجمع شيء آخر ولا يُرسل. الشيء الوحيد الذي يغادر حاسوبك هو طلب إعلاننا الخاص: فقط عندما يحوي الإعداد "
     "advertServer عنوانًا، تنزّل اللعبة منه سجل إعلان وصورتين، ولا يحمل الطلب شيئًا من تقدّمك.\n"
     "\n"
     "زر «ألعاب أخرى» وزر التواصل يطلبان من متصفحك فتح صفحتهما، وبعدها المسؤولية على المتصفح والموقع. "
     "الفيديوهات والإعلانات البينية في هذه النسخة ترسمها اللعبة نفسها ولا تتصل بأي شبكة إعلانات.\n"
     "\n"
     "احذف المجلد أعلاه فيزول كل شيء.",
     "Edisi desktop Arena Ular Bertanduk hanya menyimpan ini, di komputermu:\n"
     "\n"
     "1. Kemajuanmu: koin, level dan pengalaman, skin yang kamu miliki dan pakai, item, video item hari ini, "
     "jumlah video yang ditonton, panjang terbaik, dan namamu. Semuanya ada di profile.db, berkas SQLite di folder "
     "profil (di Linux ~/.local/share/HornSnakeStudio/hornsnake/, atau folder dari --profile).\n"
     "\n"
     "2. Pengaturan: settings.json di folder yang sama. Kamu yang menulisnya; game hanya membacanya.\n"
     "\n"
     "3. Log: hornsnake.log di folder yang sama (menjadi hornsnake.log.1 lewat 1 MiB), berisi catatan dan galat game.\n"
     "\n"
     "4. Statistik: events.jsonl di folder yang sama, satu baris per kejadian: pertandingan dan skor, item, video, "
     "skin, dan level (separuh yang lama dihapus lewat 256 KB). Tidak pernah meninggalkan komputermu.\n"
     "\n"
     "Tidak ada lagi yang dikumpulkan atau dikirim. Yang keluar dari komputermu hanya permintaan iklan kami sendiri: "
     "hanya jika pengaturan advertServer berisi alamat, game mengunduh satu data iklan dan dua gambar dari sana, "
     "tanpa membawa kemajuanmu.\n"
     "\n"
     "“Game lainnya” dan tombol sosial meminta browsermu membuka halamannya; setelah itu browser dan situs itu yang "
     "bertanggung jawab. Video dan iklan selingan edisi ini digambar oleh game sendiri, tanpa jaringan iklan.\n"
     "\n"
     "Hapus folder di atas, maka semuanya hilang.",
     "La edición de escritorio de Arena de serpientes cornudas solo guarda esto, en tu ordenador:\n"
     "\n"
     "1. Tu progreso: monedas, nivel y experiencia, aspectos que tienes y llevas, objetos, vídeos de objetos de hoy, "
     "vídeos vistos en total, tu mejor longitud y tu nombre. Están en profile.db, un archivo SQLite de la carpeta del "
     "perfil (en Linux ~/.local/share/HornSnakeStudio/hornsnake/, o la carpeta indicada con --profile).\n"
     "\n"
     "2. Ajustes: settings.json en la misma carpeta. Lo escribes tú; el juego solo lo lee.\n"
     "\n"
     "3. Registro: hornsnake.log en la misma carpeta (pasa a hornsnake.log.1 tras 1 MiB), con los avisos y errores "
     "del juego.\n"
     "\n"
     "4. Estadísticas: events.jsonl en la misma carpeta, una línea por suceso: partidas y puntuaciones, objetos, "
     "vídeos, aspectos y niveles (la mitad más antigua se borra tras 256 KB). Nunca sale de tu ordenador.\n"
     "\n"
     "No se recoge ni se envía nada más. Lo único que sale de tu ordenador es la petición de nuestro anuncio propio: "
     "solo si el ajuste advertServer tiene una dirección, el juego descarga de ella una ficha y dos imágenes, y la "
     "petición no lleva nada de tu progreso.\n"
     "\n"
     "«Más juegos» y el botón social piden a tu navegador que abra su página; desde ahí responden el navegador y ese "
     "sitio. Los vídeos e intersticiales de esta edición los dibuja el propio juego, sin ninguna red publicitaria.\n"
     "\n"
     "Borra la carpeta de arriba y desaparece todo."},
}};

}  // namespace

const std::array<TranslationRow, kTranslationRowCount>& TranslationRows() { return kRows; }

const std::array<TranslationRow, kOwnRowCount>& OwnRows() { return kOwnRows; }

const TranslationRow& Own(OwnRow row) { return kOwnRows[static_cast<std::size_t>(row)]; }

}  // namespace hs
