# The weather's loops, as layers that `save_loop` mixes into a file. tools/render-audio explains the words.

synth 0 0 14 pinknoise highpass 500 lowpass 7000 tremolo 0.17 15
synth 0 -9 14 brownnoise lowpass 300
synth 0 -8 14 whitenoise bandpass 4500 2q tremolo 13 70 tremolo 7.7 70 tremolo 3.1 50
save_loop rain 12 -12

synth 0 0 18 brownnoise bandpass 320 1.5q tremolo 0.125 70
synth 0 -5 18 pinknoise bandpass 640 6q tremolo 0.1875 90
synth 0 -11 18 pinknoise bandpass 1050 9q tremolo 0.0625 100
save_loop wind 16 -11

synth 0 -17 22 pinknoise bandpass 500 0.8q tremolo 0.1 50
notes 0.6 0 $birds "C9"; notes 4.2 -7 $birds "G6z4E5"; notes 9 -3 $birds "A,12"; notes 13.1 -9 $birds "c5z2B7"
notes 16.5 -4 $birds "D8"
save_loop birds 20 -13
