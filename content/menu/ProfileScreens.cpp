// The profile panel (avatars, flags, the name entry, confirm) and the race's
// matchmaking screen (the player's card, a search animation, the rival's
// card, then the race's loading screen).
#include <string>

#include "Scripts/MenuManager.h"
#include "Scripts/ProfileScript.h"
#include "Scripts/ShowAIRandom.h"
#include "content/Scenes.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "content/menu/PictureCycler.h"
#include "content/menu/ProfileCatalog.h"
#include "platform/anim/Timeline.h"
#include "platform/ui/TextInput.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

// The matchmaking search runs this long before the rival is drawn.
constexpr float kSearchSeconds = 2.5f;

// A row of picture choices (avatars or flags): each choice has its
// unselected frame and its lit frame, and passes its position.
void choiceGrid(MenuScene& s, Object* parent, const std::vector<std::string>& pictures, const char* op, Vec2 cell,
                std::vector<Ref<Image>>& light, std::vector<Ref<Image>>& unselect) {
  MenuUi& ui = s.ui;
  const int columns = 5;
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
    const float x = (i % columns - (columns - 1) * 0.5f) * (cell.x + 26);
    const float y = (0.5f - static_cast<float>(i / columns)) * (cell.y + 26);
    Object* o = ui.base().node(parent, "Choice" + std::to_string(i), at(0.5f, 0.5f, cell.x, cell.y, x, y));
    o->addComponent<Button>()->addAction(s.profile, op, OpArg(i));
    unselect.emplace_back(ui.image(o, "Frame", Rect{{0, 0}, {1, 1}, {0, 0}, {14, 14}}, pic::rounded, palette::tile));
    Image* lit = ui.image(o, "Light", Rect{{0, 0}, {1, 1}, {0, 0}, {22, 22}}, pic::rounded, palette::gold);
    lit->object().setActive(false);
    light.emplace_back(lit);
    ui.image(o, "Picture", stretch(), pictures[static_cast<std::size_t>(i)]);
  }
}

void buildProfilePanel(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  ProfileScript* p = s.profile;
  Object* screen = ui.dimmed(s.canvas, "ProfilePanel");
  m->ProfilePanel = screen;
  p->ProfilePanel = screen;
  p->MainMenuPanel = m->menu;
  p->Avatars = profileCatalog::avatars();
  p->Flags = profileCatalog::flags();
  p->namesAIRandom = profileCatalog::rivalNames();

  // 820 units tall: it fits below the top banner on a wide phone without
  // being drawn smaller, so every choice stays a finger's size.
  Object* w = ui.window(screen, "Window", 1760, 820, "PROFILE");
  ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, m, "exit_profile", {},
                palette::red);

  // Left: the player's card and the name entry.
  Object* card = ui.panel(w, "Card", Rect{{0, 0.5f}, {0, 0.5f}, {330, -45}, {540, 680}}, pic::rounded, palette::tile);
  ui.image(card, "Ring", Rect{{0.5f, 1}, {0.5f, 1}, {0, -140}, {240, 240}}, pic::ring, palette::gold);
  p->ProfileAvatar = ui.image(card, "Avatar", Rect{{0.5f, 1}, {0.5f, 1}, {0, -140}, {216, 216}}, pic::avatar(0));
  p->ProfileFlag = ui.image(card, "Flag", Rect{{0.5f, 1}, {0.5f, 1}, {150, -230}, {96, 64}}, pic::flag(0));
  p->Name = ui.label(card, "Name", Rect{{0, 0}, {1, 0}, {0, 370}, {-40, 60}}, "", 52, palette::white);
  ui.label(card, "EntryLabel", Rect{{0, 0}, {1, 0}, {0, 316}, {-40, 40}}, "YOUR NAME", 34, palette::soft);
  Object* entry = ui.panel(card, "NameEntry", Rect{{0.5f, 0}, {0.5f, 0}, {0, 222}, {460, 140}}, pic::rounded,
                           palette::white);
  auto* field = entry->addComponent<TextInput>();
  field->placeholder = "Type your name";
  field->characterLimit = ProfileScript::nameCharacterLimit;
  field->fontSize = 44;
  // Every keystroke stores the name; the end of the edit also writes it on
  // the garage's name plates (and "Player" for an empty entry).
  field->addValueChanged(p, "SaveName");
  field->addEndEdit(p, "SetNameOnPlate");
  p->field = field;
  ui.button(card, "Ok", Rect{{0.5f, 0}, {0.5f, 0}, {0, 75}, {400, 140}}, "OK", p, "Ok", {}, palette::green, pic::check);

  // Right: the avatar and flag choices, two rows of five each, placed from
  // the window's top edge (below its title band).
  auto fromTop = [](float y, float w, float h) { return Rect{{0.5f, 1}, {0.5f, 1}, {300, -y}, {w, h}}; };
  Object* choices = ui.base().node(w, "Choices", stretch());
  ui.label(choices, "AvatarsTitle", fromTop(145, 1000, 50), "AVATAR", 44, palette::gold);
  Object* avatars = ui.base().node(choices, "Avatars", fromTop(312, 1000, 274));
  choiceGrid(s, avatars, p->Avatars, "AvatarSelect", {kMinTouchUnits, kMinTouchUnits}, p->AvatarLight,
             p->AvatarUnSelect);
  ui.label(choices, "FlagsTitle", fromTop(476, 1000, 48), "FLAG", 44, palette::gold);
  Object* flags = ui.base().node(choices, "Flags", fromTop(640, 1000, 274));
  choiceGrid(s, flags, p->Flags, "FlagSelect", {150, kMinTouchUnits}, p->FlagLight, p->FlagUnSelect);
}

// One player's card on the matchmaking screen.
Object* versusCard(MenuScene& s, Object* parent, const std::string& name, float dx, Color color, Image*& avatar,
                   Image*& flag, Text*& label) {
  MenuUi& ui = s.ui;
  Object* card = ui.panel(parent, name, at(0.5f, 0.5f, 560, 700, dx, 0), pic::rounded, color);
  ui.image(card, "Ring", Rect{{0.5f, 1}, {0.5f, 1}, {0, -230}, {330, 330}}, pic::ring, palette::gold);
  avatar = ui.image(card, "Avatar", Rect{{0.5f, 1}, {0.5f, 1}, {0, -230}, {300, 300}}, pic::avatar(0));
  flag = ui.image(card, "Flag", Rect{{0.5f, 0}, {0.5f, 0}, {0, 250}, {150, 100}}, pic::flag(0));
  label = ui.label(card, "Name", Rect{{0, 0}, {1, 0}, {0, 120}, {-40, 80}}, "", 56, palette::white);
  return card;
}

void buildMatchmaking(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  ProfileScript* p = s.profile;
  Object* screen = ui.panel(s.canvas, "Matchmaking", stretch(), pic::menuBackground);
  screen->setActive(false);
  m->loadingMultiPlayer = screen;
  ui.label(screen, "Title", Rect{{0, 1}, {1, 1}, {0, -90}, {0, 110}}, "FINDING A RIVAL", 76, palette::white);

  Image *avatar = nullptr, *flag = nullptr;
  Text* name = nullptr;
  versusCard(s, screen, "Player", -470, palette::blue, avatar, flag, name);
  p->PlayerAvatarOnMP = avatar;
  p->FlagOnMP = flag;
  p->PlayerNameOnMP = name;
  ui.image(screen, "Versus", at(0.5f, 0.5f, 260, 260), pic::versus);

  // The search: a radar sweep with the avatars flicking past.
  Object* search = ui.panel(screen, "Searching", at(0.5f, 0.5f, 560, 700, 470, 0), pic::rounded, palette::tile);
  ui.image(search, "Radar", Rect{{0.5f, 1}, {0.5f, 1}, {0, -230}, {330, 330}}, pic::search, palette::gold);
  Image* flicker = ui.image(search, "Avatar", Rect{{0.5f, 1}, {0.5f, 1}, {0, -230}, {260, 260}}, pic::avatar(1));
  ui.label(search, "Text", Rect{{0, 0}, {1, 0}, {0, 140}, {-40, 80}}, "SEARCHING...", 50, palette::soft);
  auto* cycler = search->addComponent<PictureCycler>();
  cycler->image = flicker;
  cycler->pictures = p->Avatars;
  p->scrollViewDis = search;

  Object* rival = versusCard(s, screen, "Rival", 470, palette::red, avatar, flag, name);
  rival->setActive(false);
  p->randomAINameAvatar = rival;
  p->AIRandomAvatar = avatar;
  p->FlagOnAI = flag;
  p->AIRandomName = name;

  // After the search the rival is drawn (the profile then shows the race's
  // loading screen 3 s later).
  auto* trigger = screen->addComponent<ShowAIRandom>();
  auto* timeline = screen->addComponent<Timeline>();
  timeline->duration = kSearchSeconds + 0.1f;
  timeline->playOnAwake = true;
  timeline->addCue(kSearchSeconds, trigger, "showRandomAIPlayer");

  p->showMultiPlayerLoading = buildLoadingPanel(s.e, s.loadingCanvas, false);
  p->showMultiPlayerLoading->setName("MultiPlayerLoading");
}

}  // namespace

void buildProfileScreens(MenuScene& s) {
  buildProfilePanel(s);
  buildMatchmaking(s);
}

}  // namespace content
