# The kill test, short: a scripted game killed with SIGKILL at a few random
# moments; every confirmed write survives, the file checks ok, the game
# starts normally. tools/killtest.sh GAME 200 is the long run.
source "$(dirname "$0")/lib.bash"
"$(dirname "$0")/../../tools/killtest.sh" "$GAME" 8 || fail "the kill test found lost or damaged saved state"
