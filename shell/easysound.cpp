// Sound effects and music. (Silent placeholder: the mixer and the sound
// service come with their own change.)
#include "shell/easysound.h"

#include "platform/registry.h"

namespace marindel {

Sound sound[51];
int soundpossible = 0;
Sound music;
int musicchannel = 0;
int soundchannel = 0;
int musiklautsoll = 0;
int musiklaut = 0;
int soundlaut = 0;

int initsound() { return 0; }
Sound ownloadsound(const std::string& s, int flags) { return LoadSound("data/sound/" + s, flags); }
void PlayS(int, int) {}
void playmusic(const std::string&) {}
void stopmusic() {}
int sounds() { return 0; }

REG_INT(soundpossible);
REG_INT(musicchannel);
REG_INT(soundchannel);
REG_INT(musiklautsoll);
REG_INT(musiklaut);
REG_INT(soundlaut);

}  // namespace marindel
