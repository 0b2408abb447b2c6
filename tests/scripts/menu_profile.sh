# The profile, the race's matchmaking, the free-mode route and the camera
# tour of the menu, on a fresh save.
source "$(dirname "$0")/lib.bash"
D="$WORK/d"

# Confirming at once stores "Player"; a typed name is stored and shown; a
# 30-character name is cut to 25 characters, never inside one.
name30="ÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉ"
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2; call MenuManager.edit_profile;
  call ProfileScript.Ok; pref get Name; active MenuManager.menu; active MenuManager.ProfilePanel;
  call MenuManager.edit_profile; call TextInput.Type \"Ace Rider\"; call ProfileScript.Ok; pref get Name;
  frames 1; text MenuManager.NamePlayer;
  call MenuManager.edit_profile; call TextInput.SetText \"\"; call TextInput.Type \"$name30\"; call ProfileScript.Ok;
  pref get Name")"
expect_eq "$out" $'string Player\ntrue\nfalse\nstring Ace Rider\nAce Rider\nstring ÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉ' "the profile's name"

# A later visit: a player who only picks another avatar and presses OK keeps
# the name saved before; the menu shows it.
P="/MainMenu/Canvas/ProfilePanel/Window"
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2; call MenuManager.edit_profile; frames 1;
  click $P/Choices/Avatars/Choice3; click $P/Card/Ok; frames 1; pref get Name; pref get Avatar; text MenuManager.NamePlayer")"
expect_eq "$out" $'string ÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉ\nint 3\nÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉéÉ' "the saved name kept over an avatar change"

# Matchmaking: the rival's avatar, flag and name share one index; the race's
# loading screen follows 3 s later and the race sees the same rival.
out="$("$GAME" --headless --data-dir "$D" --seed 11 --eval "load MainMenu; frames 2;
  active MenuManager.mode_selection_panel false; active MenuManager.multiplayer_level_selection true;
  call MenuManager.select_level_MultiPlayer 0; get MenuManager::singleModeIntValue; active ProfileScript.scrollViewDis;
  wait 2.6; active ProfileScript.randomAINameAvatar; get ProfileScript::saveMultiPlayerProfileValues;
  image ProfileScript.AIRandomAvatar; image ProfileScript.FlagOnAI; text ProfileScript.AIRandomName;
  wait 2.8; active ProfileScript.showMultiPlayerLoading; wait 0.3; active ProfileScript.showMultiPlayerLoading;
  wait 6.2; scene; get ProfileScript::saveMultiPlayerProfileValues;
  wait 24; image MultiPlayerAICarsCode.ProfileAvatar; text MultiPlayerAICarsCode.nameSetText")"
rival="$(sed -n 4p <<<"$out")"
[[ "$rival" =~ ^[0-9]$ ]] || fail "rival index '$rival'"
names=(Blaze "Nitro Nina" "Max Turbo" Skyler "Drift King" "Rosa Rush" "Jet Jensen" "Luna Loop" "Rex Ramp" "Zara Zoom")
expect_eq "$out" "4
true
true
$rival
avatar$rival 1 1 1 1
flag$rival 1 1 1 1
${names[$rival]}
false
true
GamePlay
$rival
avatar$rival 1 1 1 1
${names[$rival]}" "matchmaking"

# Free mode reaches the run with mode code 1; back in the menu the mode code
# and "levelfromvideo" read 0.
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2; call MenuManager.playGame;
  call MenuManager.showSinglePlayerPanel; call MenuManager.showLoadingSinglePlayer_selectbtn 1; wait 6.2; scene;
  get MenuManager::singleModeIntValue; pref set levelfromvideo int 1; load MainMenu; frames 2; scene;
  get MenuManager::singleModeIntValue; pref get levelfromvideo")"
expect_eq "$out" $'GamePlay\n1\nMainMenu\n0\nint 0' "free mode and back"

# The camera tour: blank at 0 s, camera 0 at 1 s, 1 at 12 s, 2 at 21 s, 3 at
# 32 s and 0 again at 43 s.
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2; wait 5;
  call camera_transitions.camera_transitions_start; active camera_transitions.blank_screen;
  wait 1.02; active camera_transitions.cameras[0]; active camera_transitions.Main_camera;
  wait 11; active camera_transitions.cameras[1]; wait 9; active camera_transitions.cameras[2];
  wait 11; active camera_transitions.cameras[3]; wait 11; active camera_transitions.cameras[0];
  active camera_transitions.cameras[3]")"
expect_eq "$out" $'true\ntrue\nfalse\ntrue\ntrue\ntrue\ntrue\nfalse' "the camera tour"
