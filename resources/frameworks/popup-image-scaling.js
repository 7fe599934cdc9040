/*
 * popup-image-scaling.js
 *
 * Keeps the pictures that a page enlarges in a pop-up window (an image inside
 * an element of class "modal") within the browser window: each one may be at
 * most the window's inner height less 60 pixels tall. The limit is set when
 * the page has loaded and again whenever the window is resized.
 *
 * Plain script without any library; it may be loaded in the head or at the
 * end of the body.
 */
(function () {
    "use strict";

    var MARGIN = 60;

    function fitPopupImages() {
        var maxHeight = Math.max(window.innerHeight - MARGIN, 0) + "px";
        var images = document.querySelectorAll(".modal img");
        for (var i = 0; i < images.length; i++) {
            images[i].style.maxHeight = maxHeight;
        }
    }

    if (document.readyState === "loading") {
        document.addEventListener("DOMContentLoaded", fitPopupImages);
    } else {
        fitPopupImages();
    }
    window.addEventListener("resize", fitPopupImages);
})();
