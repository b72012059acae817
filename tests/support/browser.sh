# Shared by the browser test and the main job's browser step: a korvan-sim module serving an
# image over HTTP, and chromium (tools/headless-browser) following what its start page holds.
# Source it after defining pass and fail (tests/support/e2e.sh has them) and setting root.

# serve_image IMAGE DIR: starts korvan-sim (the host tree's, or $sim) holding IMAGE and serving
# it on a free port; its output and trace go to DIR. Sets served_url and served_pid.
serve_image() {
  local image=$1 dir=$2
  "${sim:-$root/build/host/module_sim/korvan-sim}" --http=0 --image="$image" \
    >"$dir/sim.out" 2>"$dir/trace" &
  served_pid=$!
  for _ in $(seq 100); do [[ $(wc -l <"$dir/sim.out") -ge 2 ]] && break; sleep 0.05; done
  served_url=$(sed -n 2p "$dir/sim.out")
  [[ $served_url == http://127.0.0.1:*/ ]]
}

stop_serving() {
  [[ -n ${served_pid:-} ]] && kill "$served_pid" 2>/dev/null && wait "$served_pid" 2>/dev/null
  served_pid=""
}

# The first <h1> of an HTML file or text.
first_heading() { grep -o '<h1>[^<]*</h1>' "$@" | head -1; }

# browse_start_page URL SOURCES DIR: opens URL in the browser, checks that it shows the heading
# of SOURCES/index.htm, then opens every link the page holds and checks that each shows the
# heading of its source page. The start page's DOM is left in DIR/start.html.
browse_start_page() {
  local url=$1 sources=$2 dir=$3 link wanted
  "$root/tools/headless-browser" --dump-dom "$url" >"$dir/start.html" ||
    fail "the browser could not open $url"
  sed 's/^/    /' "$dir/start.html"
  wanted=$(first_heading "$sources/index.htm")
  if grep -qF "$wanted" "$dir/start.html"; then
    pass "the browser shows the start page: $wanted"
  else
    fail "the start page does not show $wanted"
  fi
  local links
  links=$(grep -o 'href="[^"]*"' "$dir/start.html" | sed 's/^href="//; s/"$//')
  [[ -n $links ]] || fail "the start page holds no links"
  for link in $links; do
    "$root/tools/headless-browser" --dump-dom "$url$link" >"$dir/linked.html" ||
      fail "the browser could not open $link"
    wanted=$(first_heading "$sources/$link")
    if [[ -n $wanted ]] && grep -qF "$wanted" "$dir/linked.html"; then
      pass "the link $link opens in the browser and shows $wanted"
    else
      fail "the link $link does not show the heading of its page (${wanted:-none})"
      sed 's/^/    /' "$dir/linked.html"
    fi
  done
}

# The pictures a page's DOM holds, one per line.
pictures_of() { grep -o '<img src="[^"]*"' "$1" | sed 's/^<img src="//; s/"$//'; }

# The first row of a screenshot that is not white, and the height of what is drawn: "TOP HEIGHT".
ink_box() { convert "$1" -trim -format '%Y %h' info: 2>/dev/null | tr -d '+'; }
