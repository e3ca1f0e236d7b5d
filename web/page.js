"use strict";

// The page only turns browser events into the model's calls and shows what
// the model paints and says; every rule lives in the C++ core.
(function () {
    const byId = (id) => document.getElementById(id);
    const canvas = byId("board");
    const context = canvas.getContext("2d");

    // Mouse buttons as the browser numbers them: 0 left, 1 middle, 2 right.
    // A touch tool acts as the matching button: a tap as its release, a drag
    // with a wall tool as a held middle button.
    const toolPresses = {
        start: { button: 0, shift: false },
        goal: { button: 2, shift: false },
        wall: { button: 1, shift: false },
        erase: { button: 1, shift: true },
    };

    // German unless the address asks for English; links made later keep it.
    const language = new URLSearchParams(location.search).get("lang") === "en" ? "en" : "de";

    function showMessage(text) {
        byId("message-text").textContent = text;
        byId("message").hidden = text === "";
    }

    // The same address with the other language, the board's fragment kept.
    function otherLanguageAddress() {
        const address = new URL(location.href);
        if (language === "en") {
            address.searchParams.delete("lang");
        } else {
            address.searchParams.set("lang", "en");
        }
        return address.href;
    }

    function boardPoint(event) {
        const frame = canvas.getBoundingClientRect();
        return {
            x: Math.floor(((event.clientX - frame.left) * canvas.width) / frame.width),
            y: Math.floor(((event.clientY - frame.top) * canvas.height) / frame.height),
        };
    }

    function download(blob, name) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }

    function fillTexts(texts) {
        document.documentElement.lang = language;
        document.title = texts.title;
        document.querySelector("#page-head h1").textContent = texts.title;
        byId("about").textContent = texts.about;
        byId("other-language").textContent = texts.otherLanguage;
        byId("close-message").textContent = texts.close;
        byId("find-path").textContent = texts.findPath;
        const group = byId("help-group");
        group.querySelector("legend").textContent = texts.helpTitle;
        for (const line of texts.helpLines) {
            const row = document.createElement("div");
            row.textContent = line;
            group.appendChild(row);
        }
        byId("show-search").nextElementSibling.textContent = texts.showSearch;
        byId("step").textContent = texts.step;
        byId("play").textContent = texts.play;
        ["tool-start", "tool-goal", "tool-wall", "tool-erase"].forEach((id, index) => {
            byId(id).textContent = texts.tools[index];
        });
        byId("open-file").nextElementSibling.textContent = texts.openFile;
        byId("save-file").textContent = texts.saveFile;
        byId("save-png").textContent = texts.savePng;
        byId("generate").textContent = texts.generate;
        const panel = byId("open-list-panel");
        panel.querySelector("h2").textContent = texts.openList;
        panel.querySelector(".hint").textContent = texts.openListHint;
        const head = panel.querySelector("thead tr");
        for (const title of texts.openListColumns) {
            const cell = document.createElement("th");
            cell.textContent = title;
            head.appendChild(cell);
        }
        byId("help-dialog").querySelector("pre").textContent = texts.help;
        const why = byId("why-panel");
        why.querySelector("h2").textContent = texts.why;
        why.querySelector("h3").textContent = texts.legendTitle;
        byId("why-legend").replaceChildren(
            ...texts.legend.map((row) => {
                const item = document.createElement("li");
                const swatch = document.createElement("span");
                swatch.style.background = row.colour;
                item.append(swatch, row.text);
                return item;
            })
        );
    }

    // A button for each action of the key table that has no control of its
    // own on the page, named by the table.
    function makeActionButtons(actions) {
        for (const action of actions) {
            const control = document.querySelector(`[data-action="${action.name}"]`);
            if (control !== null) {
                control.title = action.tip;
                continue;
            }
            const button = document.createElement("button");
            button.type = "button";
            button.dataset.action = action.name;
            button.textContent = action.caption;
            button.title = action.tip;
            byId("action-buttons").appendChild(button);
        }
    }

    // The overlays, drawn as the window draws them, the cells `pitch`
    // pixels of the overlay canvas apart.
    const centreOf = (row, column, pitch) => ({ x: (column + 0.5) * pitch, y: (row + 0.5) * pitch });

    function paintArrows(paint, arrows, pitch) {
        paint.strokeStyle = "#ffffff";
        paint.lineWidth = Math.max(1, pitch / 14);
        paint.lineCap = "round";
        paint.beginPath();
        for (const [row, column, rowStep, columnStep] of arrows) {
            const length = Math.hypot(rowStep, columnStep);
            const unit = { x: columnStep / length, y: rowStep / length };
            const centre = centreOf(row, column, pitch);
            const reach = 0.45 * pitch * length;
            const tip = { x: centre.x + unit.x * reach, y: centre.y + unit.y * reach };
            const head = 0.2 * pitch;
            paint.moveTo(centre.x - unit.x * 0.2 * pitch, centre.y - unit.y * 0.2 * pitch);
            paint.lineTo(tip.x, tip.y);
            for (const side of [1, -1]) {
                paint.moveTo(tip.x, tip.y);
                const across = side * head * 0.6;
                paint.lineTo(tip.x - unit.x * head - unit.y * across, tip.y - unit.y * head + unit.x * across);
            }
        }
        paint.stroke();
    }

    // White on a black halo, readable on every colour a cell takes.
    function paintText(paint, text, x, y, pixels) {
        paint.font = `${pixels}px sans-serif`;
        paint.textAlign = "center";
        paint.textBaseline = "middle";
        paint.lineWidth = Math.max(2, pixels / 3.5);
        paint.strokeStyle = "#000000";
        paint.strokeText(text, x, y);
        paint.fillStyle = "#ffffff";
        paint.fillText(text, x, y);
    }

    function paintNumbers(paint, numbers, pitch) {
        const pixels = Math.max(1, Math.floor((pitch * 9) / 25));
        for (const [row, column, value] of numbers) {
            const centre = centreOf(row, column, pitch);
            paintText(paint, String(value), centre.x, centre.y, pixels);
        }
    }

    // The H above the line's middle; a dash where the search makes no estimate.
    function paintEstimate(paint, estimate, pitch) {
        const from = centreOf(estimate.from[0], estimate.from[1], pitch);
        const to = centreOf(estimate.to[0], estimate.to[1], pitch);
        paint.strokeStyle = "#ffff00";
        paint.lineWidth = 2 * Math.max(1, pitch / 14);
        paint.lineCap = "round";
        paint.setLineDash([3 * paint.lineWidth, 2 * paint.lineWidth]);
        paint.beginPath();
        paint.moveTo(from.x, from.y);
        paint.lineTo(to.x, to.y);
        paint.stroke();
        paint.setLineDash([]);
        const text = "H " + (estimate.h === null ? "\u2013" : String(estimate.h));
        const pixels = Math.max(11, Math.floor((pitch * 3) / 5));
        paintText(paint, text, (from.x + to.x) / 2, (from.y + to.y) / 2 - pitch / 2, pixels);
    }

    function startPage(module) {
        module.setLanguage(language);
        const plate = new module.WebPlate();
        const texts = module.pageTexts();
        const width = plate.width();
        const height = plate.height();
        let strokeTimer = null;
        let playTimer = null;
        let playInterval = 0;
        let playClock = 0;
        let pointer = null;
        let touch = null;
        let tool = "start";
        const heldButtons = new Set();

        let image = null;

        // Only the part repainted goes to the canvas. The image lies over the
        // model's own bytes; it is made again only when the memory grew.
        function paint() {
            const bytes = plate.pixels();
            if (image === null || image.data.buffer !== bytes.buffer) {
                const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
                image = new ImageData(pixels, width, height);
            }
            const area = plate.repainted();
            context.putImageData(image, 0, 0, area.left, area.top, area.width, area.height);
        }

        // Hidden while none is switched on: the page is then as without them.
        function showOverlays() {
            const overlays = plate.overlays(pointer ? pointer.x : -1, pointer ? pointer.y : -1);
            const layer = byId("overlays");
            layer.hidden = overlays.arrows.length === 0 && overlays.numbers.length === 0 && overlays.estimate === null;
            if (layer.hidden) {
                return;
            }
            const frame = canvas.getBoundingClientRect();
            const ratio = window.devicePixelRatio || 1;
            layer.style.width = `${frame.width}px`;
            layer.style.height = `${frame.height}px`;
            layer.width = Math.round(frame.width * ratio);
            layer.height = Math.round(frame.height * ratio);
            const pitch = (overlays.pitch * layer.width) / width;
            const paint = layer.getContext("2d");
            paintArrows(paint, overlays.arrows, pitch);
            // Screen pixels: the browser's zoom counts, as the window's does.
            if (pitch >= overlays.numberPitch) {
                paintNumbers(paint, overlays.numbers, pitch);
            }
            if (overlays.estimate !== null) {
                paintEstimate(paint, overlays.estimate, pitch);
            }
        }

        function showCellText() {
            byId("cell-info").textContent = pointer ? plate.cellText(pointer.x, pointer.y) : "";
            showOverlays();
        }

        function showOpenList() {
            const panel = byId("open-list-panel");
            if (panel.hidden) {
                return;
            }
            const body = byId("open-list").tBodies[0];
            const rows = plate.openListRows();
            body.replaceChildren(
                ...rows.map((values, index) => {
                    const row = document.createElement("tr");
                    row.className = plate.stepping() && index === rows.length - 1 ? "next" : "";
                    for (const value of values) {
                        const cell = document.createElement("td");
                        cell.textContent = value;
                        row.appendChild(cell);
                    }
                    return row;
                })
            );
        }

        // The model's "Warum?": the last step's sentences, its 3 x 3
        // diagram and the search's code with its current line.
        function showWhy() {
            const panel = byId("why-panel");
            if (panel.hidden) {
                return;
            }
            const why = plate.why();
            byId("why-search").textContent = why.search;
            byId("why-text").textContent = why.text;
            const rows = [0, 1, 2].map(() => document.createElement("tr"));
            why.diagram.forEach((cell, index) => {
                const item = document.createElement("td");
                item.className = cell.taken ? "taken" : "";
                item.textContent = cell.lines.join("\n");
                rows[Math.floor(index / 3)].appendChild(item);
            });
            byId("why-diagram").tBodies[0].replaceChildren(...(why.diagram.length > 0 ? rows : []));
            byId("why-code").replaceChildren(
                ...why.code.map((line, index) => {
                    const item = document.createElement("li");
                    item.className = index === why.codeLine ? "current" : "";
                    item.textContent = line;
                    return item;
                })
            );
        }

        function showSearchState() {
            byId("show-search").checked = plate.showSearch();
            byId("play").setAttribute("aria-pressed", String(plate.playing()));
            byId("play").textContent = plate.playing() ? texts.pause : texts.play;
            byId("status").textContent = plate.statusText();
            byId("speed").value = plate.speedNotch();
            byId("speed-text").textContent = plate.speedText();
            showCellText();
            showOpenList();
            showWhy();
        }

        let writtenFragment = "";
        let linkBehind = false;

        function writeLink() {
            const fragment = "#" + plate.link();
            writtenFragment = fragment;
            try {
                history.replaceState(null, "", fragment);
            } catch (error) {
                location.hash = fragment;
            }
            byId("other-language").href = otherLanguageAddress();
        }

        function syncStrokeTimer() {
            if (plate.timerEnabled() && strokeTimer === null) {
                strokeTimer = setInterval(() => act(() => plate.timerTick()), 1);
            } else if (!plate.timerEnabled() && strokeTimer !== null) {
                clearInterval(strokeTimer);
                strokeTimer = null;
            }
        }

        function syncPlayTimer() {
            const wanted = plate.playTimerEnabled() ? plate.playIntervalMs() : 0;
            if (wanted === playInterval) {
                return;
            }
            if (playTimer !== null) {
                clearInterval(playTimer);
                playTimer = null;
            } else {
                playClock = performance.now();
            }
            playInterval = wanted;
            if (wanted > 0) {
                playTimer = setInterval(() => {
                    const now = performance.now();
                    const elapsed = now - playClock;
                    playClock = now;
                    act(() => plate.playTick(elapsed));
                }, wanted);
            }
        }

        // Every call into the model ends here: the page shows what changed.
        function act(call) {
            call();
            const changes = plate.takeChanges();
            // A message stays until the board is edited or loaded.
            if (changes & module.BoardChanged) {
                showMessage("");
            }
            if (changes & module.PictureChanged) {
                paint();
            }
            if (changes & module.SearchTextChanged) {
                showSearchState();
            }
            // A stroke's ticks change the board many times a second, more
            // than the browser lets the address change: it follows at the
            // stroke's end.
            linkBehind = linkBehind || (changes & module.BoardChanged) !== 0;
            if (linkBehind && !plate.timerEnabled()) {
                linkBehind = false;
                writeLink();
            }
            syncStrokeTimer();
            syncPlayTimer();
        }

        // Text selected on the page is copied as text, as usual.
        function copyPicture() {
            if (String(window.getSelection()) !== "" || !navigator.clipboard || !window.ClipboardItem) {
                return false;
            }
            canvas.toBlob((blob) => navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]), "image/png");
            return true;
        }

        function openBoardText(bytes, name) {
            let reason = "";
            act(() => {
                reason = plate.openBoardText(bytes);
            });
            showMessage(reason === "" ? "" : module.boardOpenFailedText(name, reason));
        }

        // A board text is bytes: the core sees them as the window and the
        // tool read them, with no decoding that would swallow a byte-order
        // mark or turn Latin-1 into other bytes.
        function openFile(file) {
            file.slice(0, module.maxBoardBytes() + 1)
                .arrayBuffer()
                .then((buffer) => openBoardText(new Uint8Array(buffer), file.name));
        }

        function openLink() {
            byId("other-language").href = otherLanguageAddress();
            if (location.hash.length <= 1 || location.hash === writtenFragment) {
                return;
            }
            // The core undoes the %XX escapes, and names a broken one.
            const fragment = location.hash.slice(1);
            let reason = "";
            act(() => {
                reason = plate.openLink(fragment);
            });
            showMessage(reason);
        }

        function saveBoard() {
            download(new Blob([plate.boardText()], { type: "text/plain" }), "board.txt");
        }

        // The key table's actions that only the page can carry out, by the
        // table's names; the page saves a board as a download, so both saves
        // are its one save.
        const hostActions = {
            "open-list": () => {
                const panel = byId("open-list-panel");
                panel.hidden = !panel.hidden;
                showOpenList();
            },
            why: () => {
                const panel = byId("why-panel");
                panel.hidden = !panel.hidden;
                showWhy();
            },
            help: () => byId("help-dialog").showModal(),
            "open-file": () => byId("open-file").click(),
            "save-file": saveBoard,
            "save-file-as": saveBoard,
            "save-png": () => canvas.toBlob((blob) => download(blob, "board.png"), "image/png"),
            "copy-picture": copyPicture,
        };

        // An action of the key table, by its name. Gives false when the page
        // declines it and leaves its key to the browser.
        function perform(name) {
            if (name === "find-path") {
                act(() => plate.findPath());
                return true;
            }
            let hostAction = "";
            act(() => {
                plate.perform(name);
                hostAction = plate.takeHostAction();
            });
            return hostAction === "" || hostActions[hostAction]() !== false;
        }

        function connectControls() {
            byId("find-path").addEventListener("click", () => perform("find-path"));
            byId("show-search").addEventListener("change", (event) => {
                act(() => plate.setShowSearch(event.target.checked));
            });
            for (const button of document.querySelectorAll("button[data-action]")) {
                button.addEventListener("click", () => perform(button.dataset.action));
            }
            byId("close-message").addEventListener("click", () => showMessage(""));
            const speed = byId("speed");
            speed.max = module.speedNotches();
            speed.addEventListener("input", () => {
                act(() => plate.setSpeedNotch(Number(speed.value)));
                byId("speed-text").textContent = plate.speedText();
            });
            byId("open-file").addEventListener("change", (event) => {
                const input = event.target;
                if (input.files.length === 1) {
                    openFile(input.files[0]);
                }
                input.value = "";
            });
            for (const button of document.querySelectorAll("#touch-tools button")) {
                button.addEventListener("click", () => chooseTool(button.dataset.tool));
            }
        }

        function chooseTool(chosen) {
            tool = chosen;
            for (const button of document.querySelectorAll("#touch-tools button")) {
                button.setAttribute("aria-pressed", String(button.dataset.tool === tool));
            }
        }

        function trackPointer(event) {
            const at = boardPoint(event);
            pointer = at.x >= 0 && at.y >= 0 && at.x < width && at.y < height ? at : null;
            return at;
        }

        // A press over the board holds its button until released anywhere,
        // as the window grabs the mouse.
        function connectMouse() {
            canvas.addEventListener("mousedown", (event) => {
                if (event.button > 2) {
                    return;
                }
                event.preventDefault();
                heldButtons.add(event.button);
                act(() => plate.mouseDown(event.button, event.shiftKey, event.ctrlKey));
            });
            window.addEventListener("mousemove", (event) => {
                if (event.target !== canvas && heldButtons.size === 0) {
                    return;
                }
                const at = trackPointer(event);
                act(() => plate.mouseMove(at.x, at.y));
                showCellText();
            });
            window.addEventListener("mouseup", (event) => {
                if (!heldButtons.delete(event.button)) {
                    return;
                }
                const at = boardPoint(event);
                act(() => plate.mouseUp(event.button, at.x, at.y));
            });
            canvas.addEventListener("mouseleave", () => {
                pointer = null;
                showCellText();
            });
            canvas.addEventListener("contextmenu", (event) => event.preventDefault());
            canvas.addEventListener("auxclick", (event) => event.preventDefault());
        }

        // Touch and pen: one contact at a time, acting with the chosen tool.
        function connectTouch() {
            canvas.addEventListener("pointerdown", (event) => {
                if (event.pointerType === "mouse" || touch !== null) {
                    return;
                }
                event.preventDefault();
                canvas.setPointerCapture(event.pointerId);
                touch = { id: event.pointerId, press: toolPresses[tool] };
                const at = trackPointer(event);
                // A finger's first move may come with its press: the cell
                // touched first takes its tick at once.
                act(() => {
                    plate.mouseMove(at.x, at.y);
                    plate.mouseDown(touch.press.button, touch.press.shift, false);
                    plate.timerTick();
                });
            });
            canvas.addEventListener("pointermove", (event) => {
                if (touch === null || event.pointerId !== touch.id) {
                    return;
                }
                const at = trackPointer(event);
                act(() => plate.mouseMove(at.x, at.y));
                showCellText();
            });
            const endTouch = (event) => {
                if (touch === null || event.pointerId !== touch.id) {
                    return;
                }
                const at = boardPoint(event);
                const button = touch.press.button;
                touch = null;
                act(() => {
                    plate.mouseMove(at.x, at.y);
                    plate.mouseUp(button, at.x, at.y);
                });
            };
            canvas.addEventListener("pointerup", endTouch);
            canvas.addEventListener("pointercancel", endTouch);
        }

        function connectKeys() {
            document.addEventListener("keydown", (event) => {
                if (event.altKey || event.metaKey || byId("help-dialog").open) {
                    return;
                }
                // Space and Enter keep their meaning on a focused control.
                const onControl = event.target.closest && event.target.closest("button, input, label, a");
                if ((event.key === " " || event.key === "Enter") && onControl) {
                    return;
                }
                const action = module.keyAction(event.key, event.shiftKey, event.ctrlKey);
                // An action that declines leaves the key to the browser.
                if (action !== "" && perform(action)) {
                    event.preventDefault();
                }
            });
        }

        function connectDrops() {
            window.addEventListener("dragover", (event) => event.preventDefault());
            window.addEventListener("drop", (event) => {
                event.preventDefault();
                const files = event.dataTransfer.files;
                if (files.length === 1) {
                    openFile(files[0]);
                }
            });
        }

        fillTexts(texts);
        makeActionButtons(module.pageActions());
        connectControls();
        connectMouse();
        connectTouch();
        connectKeys();
        connectDrops();
        chooseTool(tool);
        window.addEventListener("hashchange", openLink);
        window.addEventListener("resize", showOverlays);
        act(() => {});
        openLink();
        // When the first board was drawn, counted from the navigation.
        document.body.dataset.readyAt = performance.now().toFixed(1);
        document.body.dataset.ready = "1";
    }

    VantrelModule().then(startPage);
})();
