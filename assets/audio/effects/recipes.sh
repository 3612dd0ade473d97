# The sound effects, as layers that `save` mixes into a file. tools/render-audio explains the words.

# Menus
notes 0 0 $woodblock "g"; synth 0 -8 0.06 sine 700:420 fade h 0.002 0.06 0.055; save click 0.15 -9
synth 0 0 0.12 sine 320:880 fade h 0.005 0.12 0.08; notes 0.05 -6 $marimba "g"; save popup 0.35 -9
synth 0 0 0.12 sine 720:260 fade h 0.005 0.12 0.09; notes 0.03 -8 $marimba "C"; save close 0.3 -11
notes 0 0 $bassoon "E,_E,2"; notes 0 -7 $marimba "E,_E,"; save error 0.45 -9
notes 0 0 $woodblock "c'"; save tick 0.1 -15
notes 0 0 $glockenspiel "g/c'/e'3"; drum 0 -5 $tambourine; save purchase 0.9 -7
notes 0 0 $xylophone "g"; notes 0 -7 $glockenspiel "g"; save price 0.35 -9
notes 0 0 $harp "C/E/G/c/e/g/c'4"; notes 0.3 -2 $trumpet "[ceg]4"; notes 0.3 -7 $glockenspiel "c'4"; save upgrade 1.2 -6
drum 0 -4 $sidestick; notes 0.05 0 $celesta "d/g/b/d'/g'4"; notes 0.05 -5 $harp "G/B/d/g/b4"; save unlock 1.2 -6
notes 0 0 $trumpet "G3/4c3/4e/g4"; notes 0.2 -4 $horn "[CEG]4"; notes 0.2 -8 $glockenspiel "g/c'/e'/g'3"; save reward 1.1 -6
notes 0 0 $celesta "e'/2g'/2d'/2a'/2c''2"; save sparkle 0.7 -12
synth 0 0 0.3 pinknoise bandpass 900 1q fade l 0.01 0.3 0.29; thump 0 -6 220 0.1; save puff 0.3 -10
drum 0 0 $snare 26; notes 0 -6 $timpani "G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/G,,/"
save drum-roll 1.5 -9
creak 0 -8 0.22; thump 0.18 -3 130 0.2; notes 0.2 0 $harp "G/2c/2e/2g/2c'/2e'/2g'4"; notes 0.25 -4 $choir "[ceg]9"
drum 0.2 -12 $crash; save chest-open 1.7 -6
notes 0 0 $applause "C24" fade t 0.1; save applause 2.8 -9
notes 0 0 $glockenspiel "b/2e'2"; synth 0 -14 0.03 whitenoise highpass 6000 fade l 0 0.03 0.03; save coin 0.35 -13
notes 0 0 $glockenspiel "e'"; save coin-count 0.14 -16
notes 0 0 $celesta "g'/2d''2"; notes 0 -6 $tinkle "g2"; save gem 0.5 -12
notes 0 0 $bassoon "G/c/A/d/"; save speech 0.3 -14

# Swishes and thumps
swish 0 0 0.16 2200; save whip 0.17 -12
swish 0 0 0.24 700; save whip-low 0.25 -11
swish 0 0 0.38 1100; swish 0.04 -5 0.3 380; save whip-big 0.4 -9
thump 0 0 190 0.16; crack 0 -5 0.06 1400; save punch 0.2 -7
notes 0 0 $taiko "C4"; thump 0 -3 120 0.3; crack 0 -9 0.1 900; save impact 0.6 -5

# Building
thump 0 0 150 0.2; notes 0 -4 $taiko "G3"; crack 0 -7 0.12 700; rubble 0.04 -17 0.25 1800; save block-land 0.4 -5
notes 0 0 $woodblock "G"; crack 0 -3 0.05 2400; thump 0 -6 260 0.07; save stone-small 0.16 -10
notes 0 0 $woodblock "Cz/Dz/C"; for at in 0 0.15 0.3; do thump $at -4 240 0.06; done; save hammer 0.45 -10
synth 0 0 0.35 whitenoise highpass 3500 tremolo 47 85 fade t 0.01 0.35 0.25; clang 0 -9 2100 0.2; save weld 0.35 -19
synth 0 0 0.35 brownnoise bandpass 420 0.8q tremolo 31 60 fade h 0.04 0.35 0.2; rubble 0 -9 0.3 1500; save slide 0.35 -12
thump 0 0 130 0.25; rubble 0 -2 0.3 900; synth 0.02 -7 0.15 sine 420:110 fade h 0 0.15 0.1; save crush 0.4 -6
creak 0 -3 0.35; notes 0.36 0 $woodblock "C,"; thump 0.36 -2 140 0.12; save door 0.6 -10
notes 0 0 $marimba "c"; synth 0 -5 0.07 sine 380:760 fade h 0.003 0.07 0.06; save furnish 0.3 -10
notes 0 0 $marimba "c/g/c'2"; notes 0.05 -5 $glockenspiel "g/c'2"; save pick-up 0.6 -8
synth 0 0 0.3 whitenoise bandpass 4200 1q tremolo 23 80 fade h 0.03 0.3 0.22; save leaves 0.3 -19

# Boxes
notes 0 0 $woodblock "C,"; thump 0 -3 210 0.09; crack 0 -9 0.04 1500; save wood-hit 0.2 -11
notes 0 -2 $woodblock "G,,/C,/E,,/A,,/"; crack 0 0 0.14 1700; rubble 0.03 -4 0.35 1200; thump 0 -3 150 0.15; save wood-break 0.5 -7
crack 0 0 0.08 2000; thump 0 -2 230 0.08; drum 0 -7 $sidestick; save stone-hit 0.16 -12
thump 0 0 120 0.3; crack 0 -2 0.2 900; rubble 0.03 -3 0.6 800; rubble 0.1 -9 0.5 2600; save stone-break 0.7 -6
clang 0 0 620 0.3; crack 0 -5 0.03 3500; save metal-hit 0.3 -14
clang 0 0 310 0.7; clang 0.09 -4 470 0.5; clang 0.2 -9 730 0.4; thump 0 -2 130 0.2; crack 0 -4 0.15 2500; save metal-break 0.75 -8
crack 0 0 0.12 6000; notes 0 -3 $tinkle "c'/2^f'/2a/2^d'/2b/2"; rubble 0.02 -6 0.4 7000; save glass-break 0.55 -11

# Weapons
swish 0 0 0.14 3200; save sword-swing 0.15 -17
clang 0 0 1480 0.25; crack 0 -2 0.04 4000; thump 0 -7 220 0.07; save sword-hit 0.27 -14
synth 0 0 0.18 pluck 147 lowpass 2200 fade l 0 0.18 0.17; swish 0.02 -4 0.16 3800; save bow-shot 0.2 -14
thump 0 0 330 0.06; crack 0 -3 0.03 2600; synth 0.01 -10 0.14 triangle 190 tremolo 55 90 fade t 0 0.14 0.13; save arrow-hit 0.16 -14
thump 0 0 110 0.4; notes 0 -1 $gunshot "C,6"; blast 0 -3 0.7 600; save cannon-shot 0.8 -6
notes 0 0 $woodblock "C,,"; synth 0 -3 0.3 pluck 62 lowpass 900 fade l 0 0.3 0.29; swish 0.05 -3 0.35 600; save catapult-shot 0.45 -9
thump 0 0 85 0.6; blast 0 0 1.3 450; notes 0 -3 $gunshot "G,,9"; rubble 0.12 -11 0.9 1300; save explosion 1.3 -4
synth 0 0 0.7 pinknoise lowpass 1300 tremolo 17 40 fade h 0.08 0.7 0.5; rubble 0.05 -11 0.6 3200; save fire 0.7 -11
rubble 0 0 0.35 3800; synth 0 -5 0.35 pinknoise bandpass 1500 1q fade h 0.02 0.35 0.3; save burn 0.35 -17
synth 0 0 0.5 whitenoise highpass 3800 lowpass 9000 fade t 0.02 0.5 0.42; save hiss 0.5 -18
synth 0 0 0.14 sine 520:90 tremolo 45 70 fade h 0 0.14 0.1; crack 0 -3 0.16 900; synth 0.12 -9 0.07 sine 200:560 fade h 0 0.07 0.06
save splat 0.25 -11
notes 0 0 $celesta "b'/2^f'/2^d'/2b/2^a2"; synth 0 -6 0.6 whitenoise highpass 6000 tremolo 29 70 fade h 0.05 0.6 0.5; save freeze 0.7 -10
crack 0 0 0.1 4200; notes 0 -4 $celesta "^a'/2e'/2c''/2^f'/2"; rubble 0.02 -4 0.35 5000; thump 0 -7 200 0.1; save ice-break 0.5 -10
notes 0 0 $celesta "c/2e/2^g/2c'/2e'/2^g'2"; synth 0 -9 0.4 sine 400:1500 tremolo 22 70 fade h 0.05 0.4 0.2; save spell 0.7 -12
synth 0 0 0.2 sine 1500:260 tremolo 40 60 fade h 0 0.2 0.16; notes 0 -4 $glockenspiel "^g"; crack 0 -8 0.08 3000; save spell-hit 0.35 -13
synth 0 0 0.28 sawtooth 1900:120 tremolo 75 95 lowpass 5000 fade t 0 0.28 0.2; crack 0 0 0.2 4500; save zap 0.3 -11
crack 0 -5 0.35 1500; blast 0.02 0 3.2 220; synth 0.4 -3 2.6 brownnoise lowpass 160 tremolo 4.3 65 fade h 0.3 2.6 2; save thunder 3.2 -5
clang 0 0 880 1; clang 0 -6 1395 0.7; thump 0 -1 110 0.25; crack 0 -5 0.04 3500; save anvil 1 -6

# Creatures
thump 0 0 95 0.18; crack 0 -12 0.08 500; save heavy-step 0.2 -13
voice 0 0 0.13 250:170 620 1100; thump 0 -5 180 0.07; save hurt 0.15 -15
voice 0 0 0.32 330:130 740 1180; clang 0.2 -15 900 0.15; thump 0.2 -7 140 0.1; save death 0.4 -12
voice 0 0 0.6 150:62 560 900; thump 0.4 -1 90 0.3; clang 0.42 -13 420 0.3; save big-death 0.8 -8
voice 0 0 0.9 310:110 700 1100; clang 0.55 -9 1900 0.3; clang 0.75 -13 1900 0.2; clang 0.87 -17 1900 0.2; save king-death 1.2 -6
synth 0 0 0.9 sawtooth 135:68 tremolo 34 75 overdrive 25 bandpass 520 0.7q fade h 0.08 0.9 0.5
synth 0 -5 0.9 pinknoise bandpass 900 1q tremolo 27 60 fade h 0.1 0.9 0.6; save dragon-roar 0.9 -9
swish 0 0 0.25 260; save wing-beat 0.25 -16
for step in 0:820:720 0.11:900:780 0.22:840:700 0.33:760:600; do voice "${step%%:*}" 0 0.08 "${step#*:}" 900 2600; done
save giggle 0.45 -15
voice 0 0 0.14 700:1050 1000 2700; voice 0.1 0 0.4 1050:680 1000 2700; save scream 0.5 -15
notes 0 0 $choir "[CEG]2[EGc]6"; notes 0 -4 $applause "C12"; save cheer 1.4 -10

# The level
notes 0 0 $horn "[D,A,]3[A,D]8"; notes 0 -5 $trombone "D,3A,8"; notes 0.3 -5 $timpani "D,6"; save wave-horn 1.7 -6
notes 0 0 $trumpet "[EG][EG][EG][Gc]3[EG]3/2[ce]8"; notes 0.3 -4 $horn "[C,G,]9/2[C,G,E]8"; notes 0.3 -6 $timpani "C,3G,,3/2C,6"
drum 0.75 -11 $crash; save win 2.2 -5
notes 0 0 $trombone "A,3^G,3G,3^F,9"; notes 0.9 -3 $timpani "D,8"; save game-over 2.3 -6
