# Win rate and stack against level, for one player: gnuplot -e "data='FILE'; title='NAME'; set output 'PNG'" balance.gp
set terminal pngcairo size 1000,800 font ',11'
set multiplot layout 2,1 title title
set grid
set key outside right
set xrange [0:*]
set ylabel 'won attempts (%)'
set yrange [0:105]
plot data using 1:2 with linespoints pt 7 ps 0.5 title 'career', \
     data using 1:3 with linespoints pt 6 ps 0.5 title 'no upgrades'
set ylabel 'pieces kicked'
set xlabel 'level'
set yrange [0:*]
plot data using 1:4 with linespoints pt 7 ps 0.5 title 'career', \
     data using 1:5 with linespoints pt 6 ps 0.5 title 'no upgrades'
unset multiplot
