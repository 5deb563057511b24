/*
 * Hands out snake names: a random entry of textList_1 for a computer snake, the stored or default
 * name for the player. The constructor fills both lists, Start sets the default and shows the
 * stored name in the menu field, and Update refreshes the default while the language type is not
 * 0. setPlayerName writes the field back to the store, where getPlayerName looks first.
 */
#include "match/nameScript.h"

#include "ads/MyAdsManager.h"
#include "platform/core/InputField.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "progression/Items.h"

namespace hs {

nameScript* nameScript::instance = nullptr;

void nameScript::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(nameScript)

namespace {
// Parts of the Latin handles: 24 x 21 = 504, the last one left empty.
const char* const kHandleStarts[] = {"Swift", "Lucky", "Sleepy", "Sunny", "Fuzzy", "Brave", "Tiny", "Jolly",
                                     "Zippy", "Mellow", "Cosmic", "Dizzy", "Bouncy", "Crispy", "Golden", "Happy",
                                     "Misty", "Noble", "Peppy", "Quiet", "Rusty", "Snappy", "Witty", "Cheery"};
const char* const kHandleEnds[] = {"Otter", "Comet", "Panda", "Noodle", "Mango", "Rocket", "Biscuit",
                                   "Pickle", "Wombat", "Falcon", "Muffin", "Badger", "Cactus", "Dumpling",
                                   "Gecko", "Kiwi", "Lemur", "Marble", "Nugget", "Puffin", "Taco"};
}  // namespace

nameScript::nameScript()
    : textList_1{
    "追风的小蜗牛", "会飞的土豆", "爱吃辣条的猫", "熬夜的猫头鹰", "西红柿炒蛋", "奶茶三分糖",
    "打瞌睡的熊猫", "蹦蹦跳跳的豆", "芒果味的月亮", "偷吃草莓的兔", "快乐的小笼包", "不吃香菜",
    "冒泡的汽水", "迷路的企鹅", "小馒头大侠", "菠萝披萨队", "嗷呜一口", "咕噜咕噜",
    "软糖战士", "饭团君", "云朵棉花糖", "爱睡觉的狮子", "跑调的麦克风", "橘子汽水",
    "彩虹小泡芙", "蛋挞大王", "骑单车的鸭", "喵星来客", "踩香蕉皮", "土豆泥拯救者",
    "蜂蜜柚子茶", "一颗小星星", "炸鸡腿骑士", "哈哈哈哈", "慢吞吞的乌龟", "扭扭糖",
    "小小冰淇淋", "打喷嚏的龙", "海苔卷卷", "青蛙王子殿下", "番茄酱泡泡", "吃不胖的我",
    "摸鱼达人", "玉米须须", "胖头鱼", "大白兔奶糖", "糯米团子", "星星眨眼",
    "咸鱼翻身", "香蕉船长", "豆浆油条", "花生米米", "会唱歌的树", "抱抱熊",
    "柠檬不酸", "皮皮虾冲鸭", "板栗烧鸡", "布丁小魔王", "月饼侠", "火锅不辣",
    "雪糕刺客", "汤圆滚滚", "西瓜籽", "猕猴桃", "鸡蛋仔", "小熊软糖",
    "山竹姑娘", "芝麻汤圆", "冰糖葫芦", "爆米花", "烤红薯", "甜甜圈圈",
    "可乐加冰", "寿司卷", "拉面大师", "小狐狸阿呆", "松鼠囤粮", "兔子警官",
    "长颈鹿看星星", "河马洗澡", "考拉抱树", "小象喷水", "刺猬滚球", "海豚跳跳",
    "章鱼八只手", "水母飘飘", "螃蟹横着走", "蜜蜂嗡嗡", "蝴蝶结", "风车转转",
    "纸飞机", "泡泡机", "小火车呜呜", "气球飞呀飞", "跳跳糖", "棒棒糖",
    "巧克力豆", "草莓牛奶", "抹茶拿铁", "椰子冻", "南瓜灯", "萝卜蹲",
    "白菜帮子", "土豆丝丝", "茄子炖豆角", "黄瓜拍拍", "小葱拌豆腐", "煎饼果子",
    "肉夹馍", "凉皮儿", "锅包肉", "麻辣小龙虾", "叉烧包", "蛋炒饭",
      } {
    // The step of 37 shares no factor with 90, so the two-digit endings run through all of 10 to
    // 99 before one repeats: SwiftOtter10, SwiftComet47, SwiftPanda84, SwiftNoodle31.
    int n = 0;
    for (const char* start : kHandleStarts)
        for (const char* end : kHandleEnds) textList.push_back(std::string(start) + end + std::to_string(10 + (n++ * 37) % 90));
    // Only the text goes; the entry stays, so the list keeps its 504 places.
    textList.back().clear();
}

nameScript::~nameScript() {
    // Another object may have taken over the pointer in its Awake; destroying this one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

std::string nameScript::DefaultNameEntry() const {
    MyAdsManager* ads = MyAdsManager::_instance;
    return ads ? ads->English(36) : std::string("Little Horn");
}

void nameScript::Start() {
    // The default has to be set first, because getPlayerName falls back on it. A stored name equal
    // to the default also leaves the field empty.
    playerDefaultName = DefaultNameEntry();
    if (nameText) {
        std::string stored = getPlayerName();
        nameText->SetText(stored == playerDefaultName ? std::string() : stored);
    }
}

void nameScript::Update() {
    MyAdsManager* ads = MyAdsManager::_instance;
    if (ads && ads->languageType != 0) playerDefaultName = DefaultNameEntry();
}

std::string nameScript::getRandomName(bool isPlayer) {
    if (isPlayer) return getPlayerName();
    // The list is public and must stay non-empty, since the drawn index is used without a check.
    return textList_1[static_cast<size_t>(Random::Range(0, static_cast<int>(textList_1.size())))];
}

std::string nameScript::getPlayerName() {
    return Items::Has(StoreKeys::playerName) ? Items::Get(StoreKeys::playerName) : playerDefaultName;
}

// An empty field writes nothing, so clearing it keeps the name stored earlier and does not bring
// back the default.
void nameScript::setPlayerName() {
    if (nameText && !nameText->text().empty()) Items::Set(StoreKeys::playerName, nameText->text());
}

}  // namespace hs
